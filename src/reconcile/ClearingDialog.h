#pragma once
// "CLEAR": the checks in two sorted lists, those without the cleared mark in
// 151 and those with it in 153. A double click moves the selected line to the
// other list; Finished writes the lists back into the register's marks,
// Cancel and Escape change nothing.

#include <string>
#include <string_view>

#include "host/RowListDialog.h"

namespace penwick {

inline constexpr int kNotClearedListId = 151;
inline constexpr int kClearedListId = 153;

class ClearingDialog : public RowListDialog {
 public:
  explicit ClearingDialog(CommandHost& host);

  // A check's line: its number, "  $" and its amount as stored, blanks and all.
  static std::string LineText(std::string_view number, std::string_view amount);

 protected:
  void Setup() override;
  void LineChosen(int listId, fw::ListBox& list, int selected) override;
  // Finished: every line's mark goes to the row it was made from.
  bool CanClose() override;

 private:
  void writeBack(int listId, bool cleared);
};

}  // namespace penwick
