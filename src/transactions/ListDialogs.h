#pragma once
// The list dialogs of the Transaction menu: each lists rows of the register
// when it opens and acts on a double click in its list. Each is built with
// the main window as parent and run modal; the command that runs it does what
// follows its closing.

#include <string>
#include <string_view>
#include <vector>

#include "core/Register.h"

#include "host/RowListDialog.h"

namespace penwick {

inline constexpr int kEditCheckListId = 158;
inline constexpr int kDeleteCheckListId = 156;
inline constexpr int kDeleteDepositListId = 157;

// "EDIT_CHECK": the checks as number, two blanks, '$' and amount. A double
// click opens the entry dialog on CheckEditBuffer with the texts of the row
// the entry was made from (while that row still shows as the entry) and
// replaces them on OK with a valid amount.
class EditCheckDialog : public RowListDialog {
 public:
  explicit EditCheckDialog(CommandHost& host);

 protected:
  void Setup() override;
  void LineChosen(int listId, fw::ListBox& list, int selected) override;
};

// "DEL_CHECK": the numbers of the checks. A double click removes the entry
// and deletes the row it was made from; the balances are recomputed
// when the dialog has closed (DeleteCheck). Each deletion adds the register
// as it then stands to `deletions`, its balances not yet recomputed.
class DeleteCheckDialog : public RowListDialog {
 public:
  DeleteCheckDialog(CommandHost& host, std::vector<Register>& deletions);

 protected:
  void Setup() override;
  void LineChosen(int listId, fw::ListBox& list, int selected) override;

 private:
  std::vector<Register>& deletions_;
};

// "DEL_DEPOSIT": the deposits as date, five blanks, '$' and amount. A double
// click removes the entry, deletes the row it was made from, recomputes and
// redraws.
class DeleteDepositDialog : public RowListDialog {
 public:
  explicit DeleteDepositDialog(CommandHost& host);

  // The list entry of a deposit row's date and amount.
  static std::string EntryText(std::string_view date, std::string_view amount);
  // Row `r` of `reg` is a deposit (not the opening row) listed as `text`.
  [[nodiscard]] static bool ListsRow(const Register& reg, int r, const std::string& text);

 protected:
  void Setup() override;
  void LineChosen(int listId, fw::ListBox& list, int selected) override;
};

// "DEL_DEPOSIT" with the heading "Double Click deposit info to EDIT": the
// deposits as Delete Deposit lists them. A double click opens the entry dialog
// on DepositEditBuffer with the row the line was made from, as Edit Row does;
// the line then shows the deposit as edited.
class EditDepositDialog : public RowListDialog {
 public:
  explicit EditDepositDialog(CommandHost& host);

 protected:
  void Setup() override;
  void LineChosen(int listId, fw::ListBox& list, int selected) override;
};

}  // namespace penwick
