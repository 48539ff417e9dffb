#pragma once
// "IMPORTACCOUNT": the accounts of a file that holds several, one line
// each (AccountChoiceText); OK or Enter takes the selected one (the first
// unless another is selected), so does Space or a double click on it;
// Cancel and Escape take none.

#include <vector>

#include "Statement.h"
#include "framework/Dialog.h"

namespace penwick {

class AccountChoiceDialog : public fw::Dialog {
 public:
  // `chosen` becomes the index of the account taken.
  AccountChoiceDialog(fw::Window* owner, const std::vector<Statement>& accounts, int& chosen);

  void Notify(int controlId, int code) override;

 protected:
  void Setup() override;
  bool CanClose() override;

 private:
  const std::vector<Statement>& accounts_;
  int& chosen_;
};

}  // namespace penwick
