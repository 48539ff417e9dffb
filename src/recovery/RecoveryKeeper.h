#pragma once
// Keeps the recovery copy of one document (storage/RecoveryCopy.h): while the
// register has unsaved changes, a copy of it is written within a second of
// each change; once it has none (saved, discarded, or undone back to what
// the file holds) the copy goes, and it goes when the window closes. A
// change can come at any moment of a command, also while its dialog is
// open, so the document is looked at twice a second while a command runs,
// and once more when it ends; nothing is looked at between commands. A copy
// that cannot be written is tried again at the next look: the user is not
// told.

#include <QTimer>
#include <string>

#include "core/Register.h"
#include "storage/RecoveryCopy.h"

namespace penwick {

class Document;

class RecoveryKeeper {
 public:
  // Keeps the copy of `doc`, which must outlive the keeper, in `folder`.
  RecoveryKeeper(const Document& doc, std::string folder);
  ~RecoveryKeeper();
  RecoveryKeeper(const RecoveryKeeper&) = delete;
  RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

  // Around each command, also one that another runs.
  void CommandStarts();
  void CommandEnds();
  // Brings the copy up to date with the document now.
  void Update();
  // The window closes: the copy goes, and no other is written.
  void Close();

  const RecoveryCopy& Copy() const { return copy_; }

 private:
  const Document& doc_;
  RecoveryCopy copy_;
  QTimer timer_;
  int commands_ = 0;  // running now, one inside another
  bool closed_ = false;
  // What the copy holds, while it exists.
  Register written_;
  std::string writtenFile_;
};

}  // namespace penwick
