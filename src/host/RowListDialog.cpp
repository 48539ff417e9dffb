/*
 * Fills list boxes with lines made from register rows and passes a double-clicked line to the
 * derived dialog's LineChosen. ListRows stores the row's index as the line's item data, so a line
 * leads back to its row whatever its position in the list. That index is only a number: once a row
 * is deleted, RowDeleted must run on a list still in use, or its later lines would lead one row
 * too far.
 */
#include "RowListDialog.h"

#include <algorithm>
#include <utility>

#include "CommandHost.h"
#include "core/Register.h"
#include "document/Document.h"
#include "framework/Controls.h"
#include "framework/Styles.h"

namespace penwick {

RowListDialog::RowListDialog(CommandHost& host, std::string templateName,
                             std::initializer_list<int> listIds)
    : fw::Dialog(&host.Owner(), std::move(templateName)), host_(host), listIds_(listIds) {}

Register& RowListDialog::Reg() {
  return host_.Doc().Reg();
}

void RowListDialog::Notify(int controlId, int code) {
  if (std::find(listIds_.begin(), listIds_.end(), controlId) == listIds_.end()) {
    fw::Dialog::Notify(controlId, code);
    return;
  }
  if (code != fw::kLbnDblClk) return;
  fw::ListBox* list = ListBoxById(controlId);
  // -1 stands both for a missing list and for no selection, so LineChosen gets a real line.
  const int selected = list ? list->Selected() : -1;
  if (selected >= 0) LineChosen(controlId, *list, selected);
}

// Deleting row 5 turns carried indexes 3, 5, 6 into 3, 5, 5: the deleted row's own line is left as
// it is, so the caller must deal with it.
void RowListDialog::RowDeleted(fw::ListBox& list, int row) {
  for (int i = 0; i < list.Count(); ++i) {
    const int carried = list.ItemData(i);
    if (carried > row) list.SetItemData(i, carried - 1);
  }
}

std::string RowListDialog::CheckLine(const RegisterRow& row) {
  std::string line(row.Number.View());
  line += "  $";
  line += row.CheckAmount.View();
  return line;
}

std::string RowListDialog::SpokenLine(const RegisterRow& row) {
  // An amount of blanks alone counts as none, and the deposit amount is read instead.
  const bool check = row.CheckAmount.View().find_first_not_of(' ') != std::string_view::npos;
  std::string line(row.Date.View());
  line += "  $";
  line += check ? row.CheckAmount.View() : row.DepositAmount.View();
  return line;
}

void RowListDialog::ListRows(int listId, const std::function<bool(int, const RegisterRow&)>& listed,
                             const std::function<std::string(const RegisterRow&)>& lineText) {
  fw::ListBox* list = ListBoxById(listId);
  if (!list) return;
  const Register& reg = Reg();
  // The walk covers every slot, beyond RowCount too, so `listed` has to turn away unused rows
  // itself.
  for (int i = 1; i <= kRowSlots; ++i) {
    const RegisterRow& row = reg.Row(i);
    if (!listed(i, row)) continue;
    const int index = list->Add(lineText(row), i);
    // A check without a number is read by what tells it apart.
    if (row.Number.View().find_first_not_of(' ') == std::string_view::npos)
      list->SetItemSpokenName(index, SpokenLine(row));
  }
}

}  // namespace penwick
