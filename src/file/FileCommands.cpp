#include "FileCommands.h"

#include "FileGuards.h"
#include "core/AmountRules.h"
#include "core/RegisterFile.h"
#include "document/Document.h"
#include "framework/Controls.h"
#include "framework/FileDialog.h"
#include "framework/InputDialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"

namespace penwick {
namespace {

// What the file dialogs offer. The capitals stand for "no name yet": New
// leaves them as the register's file name, and Open offers them too; Save
// and Save As offer the lower-case pattern.
constexpr const char* kNewPattern = "*.PWK";
constexpr const char* kSavePattern = "*.pwk";
constexpr const char* kProductName = "Penwick";
constexpr int kOpeningBalanceSize = 8;

void tellFileError(CommandHost& host, const std::string& what, const std::string& path,
                   const std::string& error) {
  fw::MessageBox(&host.Owner(), what + "\r\n" + path + "\r\n\r\n" + error, kProductName,
                 fw::MbOk | fw::MbIconExclamation);
}

// Writes the register to `path`; on success the register counts as saved under that name.
SaveOutcome writeTo(CommandHost& host, const std::string& path) {
  Document& doc = host.Doc();
  // Declined, the save ends as a cancelled file dialog ends it.
  if (!MayReplace(host, path)) return SaveOutcome::Cancelled;
  WriteResult result = SaveRegisterFile(path, doc.Reg());
  if (!result.Ok) {
    tellFileError(host, "The register could not be saved to", path, result.Error);
    return SaveOutcome::Failed;
  }
  doc.NameFile(path, LockForSave(doc, path), std::move(result.Stamp));
  doc.SetChanged(false);
  return SaveOutcome::Written;
}

// Fills row 1 as the opening row of a register that starts with `amount`.
void storeOpeningRow(CommandHost& host, const std::string& amount) {
  Register& reg = host.Doc().Reg();
  RegisterRow& row = reg.Row(1);
  row.DepositAmount = amount;
  row.Description = kOpeningDescription;
  row.Number = kNotACheckNumber;
  row.Balance = amount;
  row.Cleared = row.InUse = row.IsDeposit = true;
  reg.SetRowCount(1);
  row.Date = host.GetToday().DateText();
  reg.SetRegisterOpen(true);
}

}  // namespace

SaveOutcome Save(CommandHost& host) {
  const Document& doc = host.Doc();
  std::string path = doc.FileName();
  if (doc.NoFileName()) {
    path = kSavePattern;
    if (fw::FileSaveDialog(&host.Owner(), path) != fw::IdOk) return SaveOutcome::Cancelled;
  }
  return writeTo(host, path);
}

SaveOutcome SaveAs(CommandHost& host) {
  const Document& doc = host.Doc();
  std::string path = doc.NoFileName() ? kSavePattern : doc.FileName();
  if (fw::FileSaveDialog(&host.Owner(), path) != fw::IdOk) return SaveOutcome::Cancelled;
  return writeTo(host, path);
}

void Open(CommandHost& host) {
  if (host.Doc().Changed() && Save(host) == SaveOutcome::Failed) return;

  std::string path = kNewPattern;
  if (fw::FileOpenDialog(&host.Owner(), path) != fw::IdOk) return;
  OpenFile(host, path);
}

bool OpenFile(CommandHost& host, const std::string& path) {
  Document& doc = host.Doc();
  // Read into a copy, so that a failed read changes nothing; flags a damaged
  // file leaves unread keep the values they have now.
  Register loaded = doc.Reg();
  ReadResult result = LoadRegisterFile(path, loaded);
  if (!result.Ok) {
    tellFileError(host, "The register could not be read from", path, result.Error);
    return false;
  }
  FileLock lock;
  if (!LockForOpen(host, path, lock)) return false;
  // A count of 0 is what Save writes before any register was started: no
  // opening row, so the next check or deposit asks for one first.
  loaded.SetRegisterOpen(loaded.RowCount() > 0);
  doc.Reg() = loaded;
  doc.NameFile(path, std::move(lock), std::move(result.Stamp));
  // The opening row at the top, not where the last register stood.
  host.SetScrollPosition(1);
  host.RedrawRows();
  host.UpdateCaption();
  return true;
}

void New(CommandHost& host) {
  Document& doc = host.Doc();
  fw::Window* owner = &host.Owner();
  if (doc.Changed()) {
    const int answer = fw::MessageBox(owner, "Do you want to save?", "File has Changed!",
                                      fw::MbYesNoCancel | fw::MbIconQuestion);
    if (answer == fw::IdCancel) return;
    if (answer == fw::IdYes) {
      if (!doc.NoFileName()) {
        if (Save(host) == SaveOutcome::Failed) return;
      } else {
        std::string path = doc.FileName().empty() ? kNewPattern : doc.FileName();
        if (fw::FileSaveDialog(owner, path) == fw::IdOk &&
            writeTo(host, path) == SaveOutcome::Failed)
          return;
      }
    }
  }

  Register& reg = doc.Reg();
  reg.ClearRows();
  host.SetScrollPosition(1);  // where the opening row will stand
  host.RedrawRows();
  reg.SetRowCount(0);
  doc.SetChanged(false);
  doc.UnnameFile(kNewPattern);

  std::string amount = "000.00";
  for (;;) {
    if (fw::InputBox(owner, "Opening Ballance", "Input opening ballance", amount,
                     kOpeningBalanceSize) != fw::IdOk) {
      // An empty register is not a started one: adding a row asks for an opening balance again.
      reg.SetRegisterOpen(false);
      return;
    }
    const AmountVerdict verdict = ValidateAmount(amount);
    if (!verdict.Accepted) {
      fw::MessageBox(owner, verdict.Message, verdict.Caption, fw::MbOk);
      continue;
    }
    storeOpeningRow(host, amount);
    host.RedrawRows();
    doc.SetChanged(true);
    return;
  }
}

bool CloseQuery(CommandHost& host) {
  const Document& doc = host.Doc();
  if (!doc.Changed()) return true;
  const int answer = fw::MessageBox(&host.Owner(), "File has changed\r\nDo you want to save?",
                                    kProductName, fw::MbYesNoCancel | fw::MbIconQuestion);
  if (answer == fw::IdNo) return true;
  if (answer != fw::IdYes) return false;
  // A cancelled file dialog still lets the window close; a failed write does not.
  const SaveOutcome outcome = doc.NoFileName() ? SaveAs(host) : Save(host);
  return outcome != SaveOutcome::Failed;
}

}  // namespace penwick
