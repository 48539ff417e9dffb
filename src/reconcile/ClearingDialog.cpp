#include "ClearingDialog.h"

#include "app/MainWindow.h"
#include "framework/Controls.h"
#include "framework/Styles.h"

namespace penwick {

ClearingDialog::ClearingDialog(MainWindow& window)
    : fw::Dialog(&window, "clear"), window_(window) {}

std::string ClearingDialog::LineText(std::string_view number, std::string_view amount) {
  std::string line(number);
  line += "  $";
  line += amount;
  return line;
}

void ClearingDialog::Setup() {
  fw::Dialog::Setup();
  fw::ListBox* notCleared = ListBoxById(kNotClearedListId);
  fw::ListBox* cleared = ListBoxById(kClearedListId);
  if (!notCleared || !cleared) return;
  // Each line carries the row it was made from: two equal checks, or a number
  // with a blank in it, could not be found again by the text.
  const Register& reg = window_.Reg();
  for (int i = 1; i <= kRowSlots; ++i) {
    const RegisterRow& row = reg.Row(i);
    if (!row.InUse || row.IsDeposit) continue;
    (row.Cleared ? cleared : notCleared)->Add(LineText(row.Number, row.CheckAmount), i);
  }
}

void ClearingDialog::Notify(int controlId, int code) {
  if (controlId == kNotClearedListId || controlId == kClearedListId) {
    if (code == fw::LbnDblClk)
      moveSelected(controlId, controlId == kNotClearedListId ? kClearedListId : kNotClearedListId);
    return;
  }
  fw::Dialog::Notify(controlId, code);
}

void ClearingDialog::moveSelected(int fromId, int toId) {
  fw::ListBox* from = ListBoxById(fromId);
  fw::ListBox* to = ListBoxById(toId);
  const int selected = from ? from->Selected() : -1;
  if (selected < 0 || !to) return;
  const std::string text = from->ItemText(selected);
  const int row = from->ItemData(selected);
  from->Delete(selected);
  to->Add(text, row);
}

void ClearingDialog::writeBack(int listId, bool cleared) {
  fw::ListBox* list = ListBoxById(listId);
  if (!list) return;
  Register& reg = window_.Reg();
  for (int i = 0; i < list->Count(); ++i) {
    const int index = list->ItemData(i);
    if (Register::ValidIndex(index)) reg.Row(index).Cleared = cleared;
  }
}

bool ClearingDialog::CanClose() {
  writeBack(kNotClearedListId, false);
  writeBack(kClearedListId, true);
  return true;
}

}  // namespace penwick
