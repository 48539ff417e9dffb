#pragma once
// Keeps the recovery copy of one document (storage/RecoveryCopy.h): while the
// register has unsaved changes, a copy of it is written within a second of
// each change; once it has none (saved, discarded, or undone back to what
// the file holds) the copy goes, and it goes when the window closes. A
// change can come at any moment of a command, also while its dialog is
// open, so the document is looked at twice a second while a command runs,
// and once more when it ends; nothing is looked at between commands. The
// copy is written off the window's thread, one write at a time, the newest
// state winning, so no key the user holds down waits on the disk. A copy that
// cannot be written is told once for the window and tried again at the next
// change.

#include <QTimer>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/Register.h"
#include "storage/RecoveryCopy.h"

namespace fw {
class Window;
}

namespace penwick {

class Document;

class RecoveryKeeper {
 public:
  // Keeps the copy of `doc`, which must outlive the keeper, in `folder`;
  // a copy that cannot be written is told over `owner`.
  RecoveryKeeper(const Document& doc, std::string folder, fw::Window* owner);
  ~RecoveryKeeper();
  RecoveryKeeper(const RecoveryKeeper&) = delete;
  RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

  // Around each command, also one that another runs.
  void CommandStarts();
  void CommandEnds();
  // Brings the copy up to date with the document now.
  void Update();
  // The window closes: the copy goes (gone when this returns), and no other
  // is written.
  void Close();

 private:
  // What the writer is to do next: write this content, or remove the copy.
  struct Job {
    bool Remove = false;
    std::string Content;
    std::string File;
  };
  void Post(Job job);
  void WriterLoop();
  void Failed(const std::string& reason);

  const Document& doc_;
  fw::Window* owner_;
  QTimer timer_;
  int commands_ = 0;  // running now, one inside another
  bool closed_ = false;
  bool failureTold_ = false;
  // What was last handed to the writer, so an unchanged state is not again.
  bool copyWanted_ = false;
  Register posted_;
  std::string postedFile_;

  RecoveryCopy copy_;  // the writer's alone
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> pending_;  // the newest; an older one not begun is dropped
  bool busy_ = false;           // a job is being done
  std::condition_variable idle_;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace penwick
