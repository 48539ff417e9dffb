// Edit Check (command 205): the list of checks; a double click edits
// the check in place through the entry dialog on CheckEditBuffer.
#include <memory>

#include "EntryDialog.h"
#include "ListDialogs.h"
#include "TransactionCommands.h"
#include "document/Document.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/RecomputeOrUndo.h"
#include "host/UndoableStep.h"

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

  EntryBuffer& buffer = Host().Doc().Buffers().CheckEditBuffer;
  // Filled from the row once: a refused amount or date comes back as typed.
  const RegisterRow& stored = reg.Row(r);
  buffer.Number = stored.Number.Str();
  buffer.Date = stored.Date.Str();
  buffer.Description = stored.Description.Str();
  buffer.Amount = stored.CheckAmount.Str();
  buffer.Memo = stored.Memo.Str();
  for (;;) {
    if (RunEntryDialog(this, buffer, MakeEntryAids(Host(), false)) != fw::IdOk) return;
    if (!EntryAccepted(Host(), buffer)) continue;

    UndoableStep step(Host(), "Edit Check");
    const RegisterSnapshot snapshot = TakeSnapshot(Host());
    Host().Doc().SetChanged(true);
    RegisterRow& row = reg.Row(r);
    row.Number = buffer.Number;
    row.Date = buffer.Date;
    row.Description = buffer.Description;
    row.CheckAmount = buffer.Amount;
    row.Memo = buffer.Memo;
    row.InUse = true;
    if (RecomputeOrUndo(Host(), snapshot)) Host().RedrawRows();
    step.Keep();
    // The list keeps the entry as it was when the dialog opened.
    return;
  }
}

void EditCheck(CommandHost& host) {
  fw::Application::Instance()->ExecDialog(std::make_unique<EditCheckDialog>(host));
  // Whatever the dialog's result, also when nothing was edited.
  host.Doc().SetChanged(true);
}

}  // namespace penwick
