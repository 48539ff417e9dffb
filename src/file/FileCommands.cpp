#include "FileCommands.h"

#include <filesystem>

#include "SaveBackup.h"
#include "core/AmountRules.h"
#include "document/Document.h"
#include "framework/Controls.h"
#include "framework/FileDialog.h"
#include "framework/InputDialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "framework/Window.h"
#include "host/CommandHost.h"
#include "host/FileGuards.h"
#include "host/RegisterReading.h"
#include "host/UndoableStep.h"
#include "storage/Backups.h"
#include "storage/FileStamp.h"
#include "storage/PayeeFile.h"
#include "storage/RegisterFileIo.h"
#include "storage/SaveNotes.h"

namespace penwick {
namespace {

// What the file dialogs offer: Open the pattern New leaves as the file name
// (kNoFilePattern), Save and Save As the lower-case one.
constexpr const char* kNewPattern = kNoFilePattern;
constexpr const char* kSavePattern = "*.pwk";
constexpr const char* kProductName = "Penwick";
constexpr int kOpeningBalanceSize = kTypedAmountLength + 1;  // and the terminator

// Writes the register to `path`; on success the register counts as saved under that name.
SaveOutcome WriteTo(CommandHost& host, const std::string& path) {
  Document& doc = host.Doc();
  // Declined, the save ends as a cancelled file dialog ends it.
  if (!MayReplace(host, path)) return SaveOutcome::Cancelled;
  SaveWithBackupResult saved = SaveWithBackup(path, doc.Reg());
  if (!saved.Written) {
    TellFileError(host, "The register could not be saved to", path, saved.Written.Error());
    return SaveOutcome::Failed;
  }
  doc.NameFile(path, LockForSave(host, path), std::move(saved.Written.Value()));
  doc.SetChanged(false);
  host.UpdateCaption();
  AfterSave(host, saved.Backup);
  // For the completions of the registers that follow this one; a payee file
  // that cannot be written costs only those, and is not worth a message.
  static_cast<void>(UpdatePayeeFile(PayeeFilePath(), RegisterPayees(doc.Reg())));
  return SaveOutcome::Written;
}

// Starts the register with the opening row of `amount`, dated today.
void StoreOpeningRow(CommandHost& host, const std::string& amount) {
  Register& reg = host.Doc().Reg();
  reg.Row(1) = OpeningRow(amount, host.GetToday().DateText());
  reg.SetRowCount(1);
  reg.SetRegisterOpen(true);
}

}  // namespace

SaveOutcome Save(CommandHost& host) {
  const Document& doc = host.Doc();
  std::string path = doc.FileName();
  if (doc.NoFileName()) {
    path = kSavePattern;
    if (fw::FileSaveDialog(&host.Owner(), path) != fw::kIdOk) return SaveOutcome::Cancelled;
  }
  return WriteTo(host, path);
}

SaveOutcome SaveAs(CommandHost& host) {
  const Document& doc = host.Doc();
  std::string path = doc.NoFileName() ? kSavePattern : doc.FileName();
  if (fw::FileSaveDialog(&host.Owner(), path) != fw::kIdOk) return SaveOutcome::Cancelled;
  return WriteTo(host, path);
}

void Open(CommandHost& host) {
  if (host.Doc().Changed() && Save(host) == SaveOutcome::Failed) return;

  // Offered in the folder of the register open now, when it has a file.
  const Document& doc = host.Doc();
  std::string path = kNewPattern;
  if (!doc.NoFileName())
    path = (std::filesystem::path(doc.FileName()).parent_path() / kNewPattern).string();
  if (fw::FileOpenDialog(&host.Owner(), path) != fw::kIdOk) return;
  OpenFile(host, path);
}

bool OpenFile(CommandHost& host, const std::string& path) {
  Document& doc = host.Doc();
  FileStamp stamp;
  // A save written in place that was cut off may have left a mix of the new
  // rows and the old tail: its backup holds the last whole register.
  bool fromBackup = false;
  std::optional<Register> loaded;
  const std::vector<std::string> backups =
      SaveWasCutOff(path) ? BackupsOf(path) : std::vector<std::string>{};
  if (!backups.empty() &&
      fw::MessageBox(&host.Owner(),
                     "The last save of this register was cut off.\r\n"
                     "Restore the register from its backup?",
                     kProductName, fw::kMbYesNo | fw::kMbIconQuestion) == fw::kIdYes) {
    loaded = ReadRegisterFor(host, backups.front());
    stamp = StampOfFile(path);
    fromBackup = true;
  } else {
    loaded = ReadRegisterFor(host, path, &stamp);
  }
  if (!loaded) return false;
  FileLock lock;
  if (!LockForOpen(host, path, lock)) return false;
  doc.Reg() = *loaded;
  doc.NameFile(path, std::move(lock), std::move(stamp));
  if (fromBackup) doc.SetChanged(true);  // the file still holds the cut-off save
  doc.UndoHistory().Clear();             // another register
  // The opening row at the top, not where the last register stood.
  host.SetScrollPosition(1);
  host.SetCurrentRow(1);
  host.RedrawRows();
  host.UpdateCaption();
  return true;
}

void New(CommandHost& host) {
  Document& doc = host.Doc();
  fw::Window* owner = &host.Owner();
  if (doc.Changed()) {
    const int answer = fw::MessageBox(owner, "Do you want to save?", "File has Changed!",
                                      fw::kMbYesNoCancel | fw::kMbIconQuestion);
    if (answer == fw::kIdCancel) return;
    // The user asked to save: a cancelled file dialog stops New as a failed write does.
    if (answer == fw::kIdYes) {
      if (!doc.NoFileName()) {
        if (Save(host) != SaveOutcome::Written) return;
      } else {
        std::string path = doc.FileName().empty() ? kNewPattern : doc.FileName();
        if (fw::FileSaveDialog(owner, path) != fw::kIdOk ||
            WriteTo(host, path) != SaveOutcome::Written)
          return;
      }
    }
  }

  Register& reg = doc.Reg();
  reg.ClearRows();
  host.SetScrollPosition(1);  // where the opening row will stand
  host.SetCurrentRow(1);
  host.RedrawRows();
  reg.SetRowCount(0);
  doc.SetChanged(false);
  doc.UnnameFile(kNewPattern);
  host.UpdateCaption();
  // An empty register is not a started one: adding a row asks for an
  // opening balance again. Undoing the opening balance comes back here.
  reg.SetRegisterOpen(false);
  doc.UndoHistory().Clear();  // another register
  UndoableStep step(host, "Opening Balance");

  std::string amount = "000.00";
  for (;;) {
    if (fw::InputBox(owner, "Opening Ballance", "Input opening ballance", amount,
                     kOpeningBalanceSize) != fw::kIdOk)
      return;
    const AmountVerdict verdict = CheckTypedAmount(amount);
    if (!verdict.Accepted) {
      fw::MessageBox(owner, verdict.Message, verdict.Caption, fw::kMbOk);
      continue;
    }
    StoreOpeningRow(host, verdict.Amount);
    host.RedrawRows();
    doc.SetChanged(true);
    step.Keep();
    return;
  }
}

bool CloseQuery(CommandHost& host) {
  const Document& doc = host.Doc();
  if (!doc.Changed()) return true;
  const int answer = fw::MessageBox(&host.Owner(), "File has changed\r\nDo you want to save?",
                                    kProductName, fw::kMbYesNoCancel | fw::kMbIconQuestion);
  if (answer == fw::kIdNo) return true;
  if (answer != fw::kIdYes) return false;
  // Yes asks for the register to be kept: unless it was written, the window
  // stays open, also when the file dialog was cancelled.
  const SaveOutcome outcome = doc.NoFileName() ? SaveAs(host) : Save(host);
  return outcome == SaveOutcome::Written;
}

void Quit(CommandHost& host) {
  host.Owner().Close();
}

}  // namespace penwick
