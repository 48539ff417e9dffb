#pragma once
// The base of the dialogs that list rows of the register (editing, deleting
// and clearing): a dialog on a template with one or more list boxes, each
// line made from one row and carrying that row's index, and a line chosen
// (double-clicked, Enter or Space on the selected line, or a screen reader's
// action on it) handed to LineChosen. What a chosen line does is the dialog's own.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/Dialog.h"

namespace fw {
class ListBox;
}

namespace penwick {

class CommandHost;
class Register;
struct RegisterRow;

class RowListDialog : public fw::Dialog {
 public:
  void Notify(int controlId, int code) override;

 protected:
  // A dialog on `templateName`, parented by the host's window, whose list
  // boxes are `listIds`.
  RowListDialog(CommandHost& host, std::string templateName, std::initializer_list<int> listIds);

  // The line `selected` of list `list` (id `listId`) was chosen.
  virtual void LineChosen(int listId, fw::ListBox& list, int selected) = 0;

  // Adds to list `listId` a line `lineText(row)` for each row 1..200 that
  // `listed(index, row)` accepts, carrying the row's index.
  void ListRows(int listId, const std::function<bool(int, const RegisterRow&)>& listed,
                const std::function<std::string(const RegisterRow&)>& lineText);

  // Row `row` was deleted and the rows below it moved up: the lines of `list`
  // that carry them carry their new indexes.
  static void RowDeleted(fw::ListBox& list, int row);

  // A check's line in the editing and clearing lists: its number, "  $" and
  // its amount, as stored, blanks and all.
  static std::string CheckLine(const RegisterRow& row);
  // What a screen reader reads for the line of a check without a number,
  // which its line does not tell apart: the row's date and amount.
  static std::string SpokenLine(const RegisterRow& row);

  CommandHost& Host() { return host_; }
  Register& Reg();

 private:
  CommandHost& host_;
  std::vector<int> listIds_;
};

}  // namespace penwick
