// Edit Check (command 205): the list of checks; a double click edits
// the check in place through the entry dialog on CheckEditBuffer.
#include <memory>

#include "EntryDialog.h"
#include "ListDialogs.h"
#include "RecomputeOrUndo.h"
#include "TransactionCommands.h"
#include "app/MainWindow.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Styles.h"

namespace penwick {
namespace {

constexpr std::string_view kNumberAmountSeparator = "  $";

}  // namespace

EditCheckDialog::EditCheckDialog(MainWindow& window)
    : fw::Dialog(&window, "edit_check"), window_(window) {}

std::string EditCheckDialog::EntryText(std::string_view number, std::string_view amount) {
  return std::string(number) + std::string(kNumberAmountSeparator) + std::string(amount);
}

void EditCheckDialog::Setup() {
  fw::Dialog::Setup();
  fw::ListBox* list = ListBoxById(kEditCheckListId);
  if (!list) return;
  const Register& reg = window_.Reg();
  // The opening row and every deposit are left out. Each entry carries its
  // row: equal checks, and numbers with a blank in them, cannot be told
  // apart by the text.
  for (int i = 1; i <= kRowSlots; ++i) {
    const RegisterRow& row = reg.Row(i);
    if (row.InUse && i != 1 && !row.IsDeposit) list->Add(EntryText(row.Number, row.CheckAmount), i);
  }
}

void EditCheckDialog::Notify(int controlId, int code) {
  if (controlId == kEditCheckListId) {
    if (code == fw::LbnDblClk) editEntry();
    return;
  }
  fw::Dialog::Notify(controlId, code);
}

void EditCheckDialog::editEntry() {
  fw::ListBox* list = ListBoxById(kEditCheckListId);
  const int selected = list ? list->Selected() : -1;
  if (selected < 0) return;
  const std::string text = list->ItemText(selected);

  Register& reg = window_.Reg();
  const int r = list->ItemData(selected);
  // An entry whose check was edited in this dialog no longer shows its row:
  // its double click does nothing.
  if (!Register::ValidIndex(r)) return;
  const RegisterRow& listed = reg.Row(r);
  if (!listed.InUse || listed.IsDeposit || EntryText(listed.Number, listed.CheckAmount) != text)
    return;

  EntryBuffer& buffer = window_.Buffers.CheckEditBuffer;
  for (;;) {
    // Filled from the row each time: a refused amount loses what was typed.
    const RegisterRow& stored = reg.Row(r);
    buffer.Number = stored.Number.Str();
    buffer.Date = stored.Date.Str();
    buffer.Description = stored.Description.Str();
    buffer.Amount = stored.CheckAmount.Str();
    if (RunEntryDialog(this, buffer) != fw::IdOk) return;
    if (!AmountAccepted(window_, buffer.Amount)) continue;

    const RegisterSnapshot snapshot = TakeSnapshot(window_);
    window_.Changed = true;
    RegisterRow& row = reg.Row(r);
    row.Number = buffer.Number;
    row.Date = StoredDate(buffer.Date);
    row.Description = buffer.Description;
    row.CheckAmount = buffer.Amount;
    row.InUse = true;
    if (RecomputeOrUndo(window_, snapshot)) window_.RedrawRows();
    // The list keeps the entry as it was when the dialog opened.
    return;
  }
}

void EditCheck(MainWindow& window) {
  fw::Application::Instance()->ExecDialog(std::make_unique<EditCheckDialog>(window));
  // Whatever the dialog's result, also when nothing was edited.
  window.Changed = true;
}

}  // namespace penwick
