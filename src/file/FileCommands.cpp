#include "FileCommands.h"

#include "app/MainWindow.h"
#include "core/AmountRules.h"
#include "core/RegisterFile.h"
#include "framework/Controls.h"
#include "framework/FileDialog.h"
#include "framework/InputDialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"

namespace penwick {
namespace {

constexpr const char* kNewPattern = "*.PWK";
constexpr const char* kSavePattern = "*.pwk";
constexpr int kOpeningBalanceSize = 8;

void tellFileError(MainWindow& window, const std::string& what, const std::string& path,
                   const std::string& error) {
  fw::MessageBox(&window, what + "\r\n" + path + "\r\n\r\n" + error, kProductName,
                 fw::MbOk | fw::MbIconExclamation);
}

// Writes the register to `path`; on success the register counts as saved under that name.
SaveOutcome writeTo(MainWindow& window, const std::string& path) {
  const WriteResult result = SaveRegisterFile(path, window.Reg());
  if (!result.Ok) {
    tellFileError(window, "The register could not be saved to", path, result.Error);
    return SaveOutcome::Failed;
  }
  window.FileName = path;
  window.Changed = false;
  window.NoFileName = false;
  return SaveOutcome::Written;
}

// Fills row 1 as the opening row of a register that starts with `amount`.
void storeOpeningRow(MainWindow& window, const std::string& amount) {
  Register& reg = window.Reg();
  RegisterRow& row = reg.Row(1);
  row.DepositAmount = amount;
  row.Description = kOpeningDescription;
  row.Number = kNotACheckNumber;
  row.Balance = amount;
  row.Cleared = row.InUse = row.IsDeposit = true;
  reg.SetRowCount(1);
  row.Date = window.GetToday().DateText();
  reg.SetRegisterOpen(true);
}

}  // namespace

SaveOutcome Save(MainWindow& window) {
  std::string path = window.FileName;
  if (window.NoFileName) {
    path = kSavePattern;
    if (fw::FileSaveDialog(&window, path) != fw::IdOk) return SaveOutcome::Cancelled;
  }
  return writeTo(window, path);
}

SaveOutcome SaveAs(MainWindow& window) {
  std::string path = window.NoFileName ? kSavePattern : window.FileName;
  if (fw::FileSaveDialog(&window, path) != fw::IdOk) return SaveOutcome::Cancelled;
  return writeTo(window, path);
}

void Open(MainWindow& window) {
  if (window.Changed && Save(window) == SaveOutcome::Failed) return;

  std::string path = kNewPattern;
  if (fw::FileOpenDialog(&window, path) != fw::IdOk) return;
  OpenFile(window, path);
}

bool OpenFile(MainWindow& window, const std::string& path) {
  // Read into a copy, so that a failed read changes nothing; flags a damaged
  // file leaves unread keep the values they have now.
  Register loaded = window.Reg();
  const ReadResult result = LoadRegisterFile(path, loaded);
  if (!result.Ok) {
    tellFileError(window, "The register could not be read from", path, result.Error);
    return false;
  }
  // A count of 0 is what Save writes before any register was started: no
  // opening row, so the next check or deposit asks for one first.
  loaded.SetRegisterOpen(loaded.RowCount() > 0);
  window.Reg() = loaded;
  window.FileName = path;
  // The opening row at the top, not where the last register stood.
  window.ScrollBar().SetPosition(1);
  window.RedrawRows();
  window.NoFileName = false;
  window.UpdateCaption();
  return true;
}

void New(MainWindow& window) {
  if (window.Changed) {
    const int answer = fw::MessageBox(&window, "Do you want to save?", "File has Changed!",
                                      fw::MbYesNoCancel | fw::MbIconQuestion);
    if (answer == fw::IdCancel) return;
    if (answer == fw::IdYes) {
      if (!window.NoFileName) {
        if (Save(window) == SaveOutcome::Failed) return;
      } else {
        std::string path = window.FileName.empty() ? kNewPattern : window.FileName;
        if (fw::FileSaveDialog(&window, path) == fw::IdOk &&
            writeTo(window, path) == SaveOutcome::Failed)
          return;
      }
    }
  }

  Register& reg = window.Reg();
  reg.ClearRows();
  window.ScrollBar().SetPosition(1);  // where the opening row will stand
  window.RedrawRows();
  reg.SetRowCount(0);
  window.Changed = false;
  window.FileName = kNewPattern;
  window.NoFileName = true;

  std::string amount = "000.00";
  for (;;) {
    if (fw::InputBox(&window, "Opening Ballance", "Input opening ballance", amount,
                     kOpeningBalanceSize) != fw::IdOk) {
      // An empty register is not a started one: adding a row asks for an opening balance again.
      reg.SetRegisterOpen(false);
      return;
    }
    const AmountVerdict verdict = ValidateAmount(amount);
    if (!verdict.Accepted) {
      fw::MessageBox(&window, verdict.Message, verdict.Caption, fw::MbOk);
      continue;
    }
    storeOpeningRow(window, amount);
    window.RedrawRows();
    window.Changed = true;
    return;
  }
}

bool CloseQuery(MainWindow& window) {
  if (!window.Changed) return true;
  const int answer = fw::MessageBox(&window, "File has changed\r\nDo you want to save?",
                                    kProductName, fw::MbYesNoCancel | fw::MbIconQuestion);
  if (answer == fw::IdNo) return true;
  if (answer != fw::IdYes) return false;
  // A cancelled file dialog still lets the window close; a failed write does not.
  const SaveOutcome outcome = window.NoFileName ? SaveAs(window) : Save(window);
  return outcome != SaveOutcome::Failed;
}

}  // namespace penwick
