#include "StartNextRegister.h"

#include <string>

#include "FileCommands.h"
#include "SaveBackup.h"
#include "core/NextRegister.h"
#include "document/Document.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/RecomputeOrUndo.h"
#include "host/RegisterReading.h"
#include "resources/CommandIds.h"
#include "storage/BankIds.h"
#include "storage/FileLinks.h"
#include "storage/PayeeFile.h"
#include "storage/RegisterFileIo.h"

namespace penwick {
namespace {

constexpr const char* kCaption = "Start Next Register";
constexpr const char* kSavePattern = "*.pwk";

// Asks for the new register's file until it is not the old register's own;
// false when the user cancels.
bool AskNewFile(CommandHost& host, std::string& path) {
  const Document& doc = host.Doc();
  for (;;) {
    // In the open register's folder, as Open and Save As start, not wherever
    // a dialog was last used (an Import's statement folder).
    path = doc.NoFileName() ? std::string(kSavePattern)
                            : FolderOf(doc.FileName()) + "/" + kSavePattern;
    if (fw::FileSaveDialog(&host.Owner(), path) != fw::kIdOk) return false;
    if (doc.NoFileName() || !SameFile(path, doc.FileName())) return true;
    fw::MessageBox(&host.Owner(), "The next register needs a file of its own", kCaption, fw::kMbOk);
  }
}

}  // namespace

void StartNextRegister(CommandHost& host) {
  Document& doc = host.Doc();
  fw::Window* owner = &host.Owner();
  if (!doc.Reg().Started()) {
    host.RunCommand(command::kNew);
    return;
  }
  const NextRegister made = MakeNextRegister(doc.Reg(), host.GetToday().DateText());
  if (made.Verdict == NextRegisterVerdict::BalanceDoesNotFit) {
    fw::MessageBox(owner, "The balance does not fit an opening balance", kCaption,
                   fw::kMbOk | fw::kMbIconExclamation);
    return;
  }
  if (made.Verdict == NextRegisterVerdict::Overflow) {
    fw::MessageBox(owner, kBalanceOverflowMessage, kCaption, fw::kMbOk | fw::kMbIconExclamation);
    return;
  }
  // Unlike Open, a save the user cancels stops the command: the new register
  // keeps only the uncleared checks, so the old one's changes would be lost.
  if (doc.Changed() && Save(host) != SaveOutcome::Written) return;

  std::string path;
  if (!AskNewFile(host, path)) return;
  // A file the user chose to replace is kept as a backup, as every save keeps one.
  const SaveWithBackupResult saved = SaveWithBackup(path, made.Next);
  if (!saved.Written) {
    TellFileError(host, "The register could not be saved to", path, saved.Written.Error());
    return;
  }
  // The new file holds none of the old register's payees: the next one
  // completes them from the payee file (a failure costs only the completions).
  static_cast<void>(UpdatePayeeFile(PayeeFilePath(), RegisterPayees(doc.Reg())));
  // The bank ids of the rows carried go with them, so that the next import
  // of a statement does not bring those rows in again.
  if (!doc.NoFileName()) {
    if (const Result<> carried = CarryBankIds(doc.FileName(), path, made.Next); !carried)
      fw::MessageBox(owner, "The bank's ids could not be carried:\r\n" + carried.Error(), kCaption,
                     fw::kMbOk | fw::kMbIconExclamation);
  }
  // Read back through Open's own step, so the window holds what the file holds.
  if (!OpenFile(host, path)) return;
  doc.SetChanged(false);
  doc.UndoHistory().Clear();
  AfterSave(host, saved.Backup);
}

}  // namespace penwick
