// The report dialog on the real framework, not shown modally: every pick is
// written into the document's range texts at once, Cancel included, and
// OK reads all six lists again.
#include "print/ReportDialog.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>

#include "framework/Controls.h"
#include "framework/Styles.h"
#include "host/StandInHost.h"
#include "resources/PenwickResources.h"

namespace penwick {
namespace {

class ReportDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallResources();
    ASSERT_TRUE(dialog_.Create());
  }

  // Picks `text` in list `id` as the user does: the list notifies its dialog.
  void Pick(int id, const char* text) {
    auto* combo = qobject_cast<QComboBox*>(dialog_.ComboBoxById(id)->Widget());
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }

  fixtures::StandInHost host_{CivilDate{2026, 3, 9}};
  ReportRange& range_ = host_.HeldDocument.Report();
  ReportDialog dialog_{host_};
};

TEST_F(ReportDialogTest, EachPickWritesItsDigitsAtOnceAndCancelKeepsThem) {
  range_.From = "  /  /  ";
  range_.To = "  /  /  ";
  Pick(kFromMonthListId, "Nov");
  EXPECT_EQ(range_.From, "11/  /  ");
  Pick(kFromDayListId, "07");
  Pick(kFromYearListId, "92");
  EXPECT_EQ(range_.From, "11/07/92");
  Pick(kToMonthListId, "Feb");
  Pick(kToDayListId, "31");
  Pick(kToYearListId, "94");
  EXPECT_EQ(range_.To, "02/31/94");
  EXPECT_EQ(range_.From, "11/07/92");

  dialog_.Notify(fw::kIdCancel, fw::kBnClicked);
  EXPECT_EQ(range_.From, "11/07/92");
  EXPECT_EQ(range_.To, "02/31/94");
}

TEST_F(ReportDialogTest, OkStoresTheDaysAndYearsThatWereOnlyPreselected) {
  range_.From = "99/99/99";
  range_.To = "99/99/99";
  Pick(kFromMonthListId, "Jan");
  Pick(kToMonthListId, "Dec");
  dialog_.Notify(fw::kIdOk, fw::kBnClicked);
  // Today, 03/09/26, gives the day and the year of both ends.
  EXPECT_EQ(range_.From, "01/09/26");
  EXPECT_EQ(range_.To, "12/09/26");
}

TEST_F(ReportDialogTest, ListsStandAtTheirPixelPositionsAndOnlyMonthsKeepTheirOrder) {
  struct Case {
    int Id;
    int X, Y;
    bool Sorted;
  };
  const Case cases[] = {
      {kFromMonthListId, 90, 40, false}, {kFromDayListId, 150, 40, true},
      {kFromYearListId, 210, 40, true},  {kToMonthListId, 90, 90, false},
      {kToDayListId, 150, 90, true},     {kToYearListId, 210, 90, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Id);
    fw::ComboBox* list = dialog_.ComboBoxById(c.Id);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Widget()->pos(), QPoint(c.X, c.Y));
    EXPECT_EQ(list->Widget()->width(), 50);
    EXPECT_EQ((list->Style() & fw::kCbsSort) != 0, c.Sorted);
    EXPECT_EQ(list->Style() & 0x3u, fw::kCbsDropDownList);
  }
}

}  // namespace
}  // namespace penwick
