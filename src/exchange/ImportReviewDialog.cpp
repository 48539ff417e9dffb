/*
 * Lists the statement's lines and turns one on a double click, working on lines_, a copy of the
 * caller's vector. List position, lines_ and the statement's Entries share one index, so their
 * order must stay the same. Setup fills the list, Notify changes a line and its text, and CanClose
 * copies lines_ back to the caller.
 */
#include "ImportReviewDialog.h"

#include "ImportReview.h"
#include "framework/Controls.h"
#include "framework/Styles.h"
#include "resources/ImportDialogIds.h"

namespace penwick {

// reg, statement and lines are held by reference and must outlive the dialog.
ImportReviewDialog::ImportReviewDialog(fw::Window* owner, const Register& reg,
                                       const Statement& statement, std::vector<PlannedLine>& lines)
    : fw::Dialog(owner, "IMPORTREVIEW"),
      reg_(reg),
      statement_(statement),
      chosen_(lines),
      lines_(lines) {
  NameControl(kReviewListId, "Statement lines");
}

void ImportReviewDialog::Setup() {
  fw::Dialog::Setup();
  if (fw::StaticText* heading = StaticById(kReviewAccountId))
    heading->SetText(AccountHeading(statement_));
  if (fw::ListBox* list = ListBoxById(kReviewListId)) {
    for (std::size_t i = 0; i < lines_.size(); ++i)
      list->Add(ReviewLineText(statement_.Entries[i], lines_[i], reg_), static_cast<int>(i));
    if (list->Count() > 0) list->Select(0);
  }
  ShowCounts();
}

// The counts come from applying every line afresh, not from adjusting the last ones.
void ImportReviewDialog::ShowCounts() {
  if (fw::StaticText* counts = StaticById(kReviewCountsId))
    counts->SetText(SummaryCounts(ApplyLines(reg_, statement_, lines_).Summary));
}

void ImportReviewDialog::Notify(int controlId, int code) {
  if (controlId != kReviewListId) {
    fw::Dialog::Notify(controlId, code);
    return;
  }
  if (code != fw::kLbnDblClk) return;
  fw::ListBox* list = ListBoxById(kReviewListId);
  // Without a list, -1 takes the same way out as no selection.
  const int selected = list ? list->Selected() : -1;
  if (selected < 0) return;
  const auto i = static_cast<std::size_t>(selected);
  lines_[i] = NextAction(lines_[i]);
  list->SetItemText(selected, ReviewLineText(statement_.Entries[i], lines_[i], reg_));
  ShowCounts();
}

bool ImportReviewDialog::CanClose() {
  chosen_ = lines_;
  return true;
}

}  // namespace penwick
