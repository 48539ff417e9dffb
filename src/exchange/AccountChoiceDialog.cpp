/*
 * Fills a list with the accounts and hands the selected one's index back through the caller's
 * `chosen`. The accounts and `chosen` are held by reference, so both must outlive the dialog.
 */
#include "AccountChoiceDialog.h"

#include "framework/Controls.h"
#include "framework/Styles.h"
#include "resources/ImportDialogIds.h"

namespace penwick {

AccountChoiceDialog::AccountChoiceDialog(fw::Window* owner, const std::vector<Statement>& accounts,
                                         int& chosen)
    : fw::Dialog(owner, "IMPORTACCOUNT"), accounts_(accounts), chosen_(chosen) {
  NameControl(kAccountListId, "Accounts");
}

void AccountChoiceDialog::Setup() {
  fw::Dialog::Setup();
  fw::ListBox* list = ListBoxById(kAccountListId);
  if (!list) return;
  // Each line carries its account's index as item data, which CanClose reads back.
  for (std::size_t i = 0; i < accounts_.size(); ++i)
    list->Add(AccountChoiceText(accounts_[i]), static_cast<int>(i));
  list->Select(0);
}

void AccountChoiceDialog::Notify(int controlId, int code) {
  if (controlId == kAccountListId) {
    // A double click is sent through this method again as a click on OK.
    if (code == fw::kLbnDblClk) Notify(fw::kIdOk, fw::kBnClicked);
    return;
  }
  fw::Dialog::Notify(controlId, code);
}

bool AccountChoiceDialog::CanClose() {
  const fw::ListBox* list = ListBoxById(kAccountListId);
  const int selected = list ? list->Selected() : -1;
  // Without a list or a selection the first account counts as chosen.
  chosen_ = selected < 0 ? 0 : list->ItemData(selected);
  return true;
}

}  // namespace penwick
