// Edit Deposit (command 213): the deposits as Delete Deposit lists them; a
// double click edits the deposit in place through the entry dialog, and its
// line then shows the deposit as edited.
#include <memory>

#include "ListDialogs.h"
#include "RowEdits.h"
#include "TransactionCommands.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "host/CommandHost.h"

namespace penwick {

EditDepositDialog::EditDepositDialog(CommandHost& host)
    : RowListDialog(host, "edit_deposit", {kDeleteDepositListId}) {}

void EditDepositDialog::Setup() {
  RowListDialog::Setup();
  ListRows(
      kDeleteDepositListId,
      [](int index, const RegisterRow& row) { return row.InUse && row.IsDeposit && index != 1; },
      [](const RegisterRow& row) {
        return DeleteDepositDialog::EntryText(row.Date, row.DepositAmount);
      });
}

void EditDepositDialog::LineChosen(int, fw::ListBox& list, int selected) {
  const int r = list.ItemData(selected);
  // A line whose deposit was edited in this dialog no longer shows its row.
  if (!DeleteDepositDialog::ListsRow(Reg(), r, list.ItemText(selected))) return;
  EditDepositRow(Host(), this, r);
  // The line shows the deposit as it now stands, so that it can be edited again.
  const RegisterRow& row = Reg().Row(r);
  const std::string now = DeleteDepositDialog::EntryText(row.Date, row.DepositAmount);
  if (now == list.ItemText(selected)) return;
  list.Delete(selected);
  list.Add(now, r);
}

void EditDeposit(CommandHost& host) {
  fw::Application::ExecDialog(std::make_unique<EditDepositDialog>(host));
}

}  // namespace penwick
