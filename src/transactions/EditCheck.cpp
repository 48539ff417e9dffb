// Edit Check (command 205): the list of checks; a double click edits
// the check in place through the entry dialog on CheckEditBuffer.
#include <memory>

#include "ListDialogs.h"
#include "RowEdits.h"
#include "TransactionCommands.h"
#include "document/Document.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "host/CommandHost.h"

namespace penwick {

EditCheckDialog::EditCheckDialog(CommandHost& host)
    : RowListDialog(host, "edit_check", {kEditCheckListId}) {}

void EditCheckDialog::Setup() {
  RowListDialog::Setup();
  // The opening row and every deposit are left out. Each entry carries its
  // row: equal checks, and numbers with a blank in them, cannot be told
  // apart by the text.
  ListRows(
      kEditCheckListId,
      [](int index, const RegisterRow& row) { return row.InUse && index != 1 && !row.IsDeposit; },
      CheckLine);
}

void EditCheckDialog::LineChosen(int, fw::ListBox& list, int selected) {
  const std::string text = list.ItemText(selected);

  Register& reg = Reg();
  const int r = list.ItemData(selected);
  // An entry whose check was edited in this dialog no longer shows its row:
  // its double click does nothing.
  if (!Register::ValidIndex(r)) return;
  const RegisterRow& listed = reg.Row(r);
  if (!listed.InUse || listed.IsDeposit || CheckLine(listed) != text) return;
  // The list keeps the entry as it was when the dialog opened.
  EditCheckRow(Host(), this, r);
}

void EditCheck(CommandHost& host) {
  fw::Application::ExecDialog(std::make_unique<EditCheckDialog>(host));
  // Whatever the dialog's result, also when nothing was edited.
  host.Doc().SetChanged(true);
}

}  // namespace penwick
