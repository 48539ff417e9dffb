// The commands on the current row of the table (CommandHost::CurrentRow):
// Edit Row (210), Delete Row (211) and Cleared (212), each one undoable step.
#include <string>

#include "RowEdits.h"
#include "TransactionCommands.h"
#include "core/Register.h"
#include "document/Document.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "framework/Window.h"
#include "host/CommandHost.h"
#include "host/RecomputeOrUndo.h"
#include "host/UndoableStep.h"
#include "resources/CommandIds.h"

namespace penwick {
namespace {

constexpr int kOpeningRow = 1;

// The current row when it is one in use, else 0.
[[nodiscard]] int CurrentRowInUse(CommandHost& host) {
  const Register& reg = host.Doc().Reg();
  const int row = host.CurrentRow();
  return row >= 1 && row <= reg.RowCount() && reg.Row(row).InUse ? row : 0;
}

// "Delete 07/01/91 ATM $60.00?": the row's texts trimmed, joined by one
// blank, empty ones left out.
[[nodiscard]] std::string DeleteQuestion(const RegisterRow& row) {
  std::string question = "Delete";
  const auto add = [&question](std::string_view text, std::string_view prefix = {}) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    const std::size_t last = text.find_last_not_of(' ');
    question += ' ';
    question += prefix;
    question += text.substr(first, last - first + 1);
  };
  add(row.Number.View());
  add(row.Date.View());
  add(row.Description.View());
  add(row.IsDeposit ? row.DepositAmount.View() : row.CheckAmount.View(), "$");
  return question + "?";
}

}  // namespace

void EditRow(CommandHost& host) {
  const int row = CurrentRowInUse(host);
  if (row == 0) return;
  if (host.Doc().Reg().Row(row).IsDeposit)
    EditDepositRow(host, &host.Owner(), row);
  else
    EditCheckRow(host, &host.Owner(), row);
}

void DeleteRow(CommandHost& host) {
  const int row = CurrentRowInUse(host);
  if (row == 0 || row == kOpeningRow) return;
  Register& reg = host.Doc().Reg();
  const bool deposit = reg.Row(row).IsDeposit;
  if (fw::MessageBox(&host.Owner(), DeleteQuestion(reg.Row(row)), "Penwick",
                     fw::kMbYesNo | fw::kMbDefButton2) != fw::kIdYes)
    return;
  UndoableStep step(host, deposit ? "Delete Deposit" : "Delete Check");
  const RegisterSnapshot snapshot = TakeSnapshot(host);
  host.Doc().SetChanged(true);
  reg.DeleteRow(row);
  // The cursor stays in its place: on the row that moved up into it, or on
  // the new last row.
  host.SetCurrentRow(row);
  if (RecomputeOrUndo(host, snapshot)) host.RedrawRows();
  step.Keep();
}

void ToggleCleared(CommandHost& host) {
  const int row = CurrentRowInUse(host);
  if (row == 0 || row == kOpeningRow) return;
  RegisterRow& marked = host.Doc().Reg().Row(row);
  UndoableStep step(host, marked.Cleared ? "Remove Cleared Mark" : "Mark Cleared");
  marked.Cleared = !marked.Cleared;
  host.Doc().SetChanged(true);
  host.RedrawRows();
  step.Keep();
}

void ShowRowItems(CommandHost& host) {
  fw::Window& window = host.Owner();
  const int row = CurrentRowInUse(host);
  window.EnableMenuItem(command::kEditRow, row != 0);
  window.EnableMenuItem(command::kDeleteRow, row != 0 && row != kOpeningRow);
  window.EnableMenuItem(command::kToggleCleared, row != 0 && row != kOpeningRow);
  window.CheckMenuItem(command::kToggleCleared, row != 0 && host.Doc().Reg().Row(row).Cleared);
}

}  // namespace penwick
