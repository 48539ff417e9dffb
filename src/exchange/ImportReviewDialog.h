#pragma once
// "IMPORTREVIEW": every line of the statement in the file's order with what
// will become of it, the counts the summary will give below. Space, a double
// click or a screen reader's action on the selected line changes its action
// (ImportReview's NextAction); Import (the default button, Enter) keeps the
// choices, Cancel and Escape drop them.

#include <vector>

#include "ImportPlan.h"
#include "framework/Dialog.h"

namespace penwick {

class ImportReviewDialog : public fw::Dialog {
 public:
  // `lines` holds the proposal and, once Import is chosen, the choices.
  ImportReviewDialog(fw::Window* owner, const Register& reg, const Statement& statement,
                     std::vector<PlannedLine>& lines);

  void Notify(int controlId, int code) override;

 protected:
  void Setup() override;
  bool CanClose() override;

 private:
  void ShowCounts();

  const Register& reg_;
  const Statement& statement_;
  std::vector<PlannedLine>& chosen_;
  std::vector<PlannedLine> lines_;
};

}  // namespace penwick
