// Delete Deposit (command 204): lists the deposits by date and
// amount; each double click deletes one row, recomputes and redraws at once.
#include <memory>

#include "ListDialogs.h"
#include "TransactionCommands.h"
#include "document/Document.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "host/CommandHost.h"
#include "host/RecomputeOrUndo.h"
#include "host/UndoableStep.h"

namespace penwick {
namespace {

constexpr std::string_view kDateAmountSeparator = "     $";  // five blanks and a dollar sign

}  // namespace

DeleteDepositDialog::DeleteDepositDialog(CommandHost& host)
    : RowListDialog(host, "del_deposit", {kDeleteDepositListId}) {}

std::string DeleteDepositDialog::EntryText(std::string_view date, std::string_view amount) {
  return std::string(date) + std::string(kDateAmountSeparator) + std::string(amount);
}

void DeleteDepositDialog::Setup() {
  RowListDialog::Setup();
  ListRows(
      kDeleteDepositListId,
      [](int index, const RegisterRow& row) { return row.InUse && row.IsDeposit && index != 1; },
      [](const RegisterRow& row) { return EntryText(row.Date, row.DepositAmount); });
}

bool DeleteDepositDialog::ListsRow(const Register& reg, int r, const std::string& text) {
  if (r < 2 || !Register::ValidIndex(r)) return false;
  const RegisterRow& row = reg.Row(r);
  return row.InUse && row.IsDeposit && EntryText(row.Date, row.DepositAmount) == text;
}

void DeleteDepositDialog::LineChosen(int, fw::ListBox& list, int selected) {
  const std::string text = list.ItemText(selected);
  const int r = list.ItemData(selected);
  list.Delete(selected);

  UndoableStep step(Host(), "Delete Deposit");
  const RegisterSnapshot snapshot = TakeSnapshot(Host());
  Register& reg = Reg();
  // The line's own row, also where several deposits show alike.
  const bool deleted = ListsRow(reg, r, text);
  if (deleted) {
    Host().Doc().SetChanged(true);
    reg.DeleteRow(r);
  }
  // Whether or not a row was deleted. A deletion that is undone keeps its
  // deposit, so its entry comes back.
  if (!RecomputeOrUndo(Host(), snapshot))
    list.Add(text, r);
  else if (deleted)
    RowDeleted(list, r);
  step.Keep();
  Host().RedrawRows();
}

void DeleteDeposit(CommandHost& host) {
  fw::Application::ExecDialog(std::make_unique<DeleteDepositDialog>(host));
}

}  // namespace penwick
