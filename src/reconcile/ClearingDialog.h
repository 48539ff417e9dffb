#pragma once
// "CLEAR": the checks in two sorted lists, those without the cleared mark in
// 151 and those with it in 153. A double click moves the selected line to the
// other list; Finished writes the lists back into the register's marks,
// Cancel and Escape change nothing.

#include "host/RowListDialog.h"

namespace penwick {

inline constexpr int kNotClearedListId = 151;
inline constexpr int kClearedListId = 153;

class ClearingDialog : public RowListDialog {
 public:
  explicit ClearingDialog(CommandHost& host);

 protected:
  void Setup() override;
  void LineChosen(int listId, fw::ListBox& list, int selected) override;
  // Finished: every line's mark goes to the row it was made from.
  bool CanClose() override;

 private:
  void WriteBack(int listId, bool cleared);
};

}  // namespace penwick
