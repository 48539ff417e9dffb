#include "ClearingDialog.h"

#include "core/Register.h"
#include "framework/Controls.h"

namespace penwick {

ClearingDialog::ClearingDialog(CommandHost& host)
    : RowListDialog(host, "clear", {kNotClearedListId, kClearedListId}) {}

void ClearingDialog::Setup() {
  RowListDialog::Setup();
  // Each line carries the row it was made from: two equal checks, or a number
  // with a blank in it, could not be found again by the text.
  ListRows(
      kNotClearedListId,
      [](int, const RegisterRow& row) { return row.InUse && !row.IsDeposit && !row.Cleared; },
      CheckLine);
  ListRows(
      kClearedListId,
      [](int, const RegisterRow& row) { return row.InUse && !row.IsDeposit && row.Cleared; },
      CheckLine);
}

void ClearingDialog::LineChosen(int listId, fw::ListBox& list, int selected) {
  fw::ListBox* to = ListBoxById(listId == kNotClearedListId ? kClearedListId : kNotClearedListId);
  if (!to) return;
  const std::string text = list.ItemText(selected);
  const int row = list.ItemData(selected);
  list.Delete(selected);
  to->Add(text, row);
}

void ClearingDialog::WriteBack(int listId, bool cleared) {
  fw::ListBox* list = ListBoxById(listId);
  if (!list) return;
  Register& reg = Reg();
  for (int i = 0; i < list->Count(); ++i) {
    const int index = list->ItemData(i);
    if (Register::ValidIndex(index)) reg.Row(index).Cleared = cleared;
  }
}

bool ClearingDialog::CanClose() {
  WriteBack(kNotClearedListId, false);
  WriteBack(kClearedListId, true);
  return true;
}

}  // namespace penwick
