// The balance chart: which points it draws, where the axes put them, and
// the window's pixels at the points that matter (a negative stretch red, the
// line's ends at their balances' heights), following the register as it
// changes, with its screen reader's table of date and balance.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <string>
#include <vector>

#include "chart/BalanceSeries.h"
#include "chart/ChartDrawing.h"
#include "chart/ChartLayout.h"
#include "chart/ChartWindow.h"
#include "framework/Fonts.h"
#include "framework/Surface.h"
#include "framework/TableAccess.h"
#include "host/StandInHost.h"

namespace penwick {
namespace {

struct Row {
  const char* Date;
  bool Deposit;
  bool Cleared;
  const char* Amount;
  const char* Balance;
};

Register RegisterOf(const std::vector<Row>& rows) {
  Register reg;
  for (const Row& r : rows) {
    RegisterRow row;
    row.InUse = true;
    row.IsDeposit = r.Deposit;
    row.Cleared = r.Cleared;
    row.Date = r.Date;
    (r.Deposit ? row.DepositAmount : row.CheckAmount) = r.Amount;
    row.Balance = r.Balance;
    reg.AppendRow(row);
  }
  return reg;
}

// Opening 100.00, a check of 150.00 that takes the balance below zero until
// a deposit of 200.00; one row with no real date; the check not cleared.
const std::vector<Row> kMarch = {
    {"03/01/05", true, true, "100.00", "100.00"},
    {"03/10/05", false, false, "150.00", "-50.00"},
    {"13/45/05", false, true, "1.00", "-51.00"},
    {"03/20/05", true, true, "200.00", "149.00"},
};

TEST(BalanceSeries, DatedRowsInDateOrderWithTheClearedBalanceThroughEach) {
  // Entered out of date order: the chart goes by date, a date's rows in register order.
  const Register reg = RegisterOf({
      {"03/01/05", true, true, "100.00", "100.00"},
      {"03/09/05", false, true, "10.00", "90.00"},
      {"03/05/05", false, false, "20.00", "70.00"},
      {"03/05/05", true, false, "5.00", "75.00"},
      {"  /  /  ", false, false, "1.00", "74.00"},
      {"02/30/05", false, false, "1.00", "-3.25  "},
  });
  const BalanceSeries series = BalanceSeriesOf(reg);
  EXPECT_EQ(series.Undated, 2);
  ASSERT_EQ(series.Points.size(), 4u);
  const std::vector<std::string> dates = {series.Points[0].DateText, series.Points[1].DateText,
                                          series.Points[2].DateText, series.Points[3].DateText};
  EXPECT_EQ(dates, (std::vector<std::string>{"03/01/05", "03/05/05", "03/05/05", "03/09/05"}));
  EXPECT_EQ(series.Points[1].BalanceCents, 7000);
  EXPECT_EQ(series.Points[2].BalanceCents, 7500);
  // A check or deposit counts once cleared: 100 - 10 (row 2); row 4's deposit,
  // its mark removed, is one the bank has not credited yet.
  EXPECT_EQ(series.Points[3].ClearedCents, 9000);
  EXPECT_EQ(series.Points[2].ClearedCents, 9000);
  EXPECT_EQ(SignedCents("-3.25  "), -325);
  EXPECT_EQ(SignedCents(" 12.00"), 1200);
}

TEST(ChartLayout, ZeroAlwaysInsideTodayWithinTwoMonthsAndMonthTicks) {
  const QFontMetrics metrics(fw::SystemFont());
  BalanceSeries series = BalanceSeriesOf(RegisterOf({
      {"01/15/05", true, true, "300.00", "300.00"},
      {"03/10/05", false, true, "50.00", "250.00"},
  }));
  const ChartLayout near = LayoutChart(series, QDate(2005, 4, 20), {560, 300}, metrics);
  EXPECT_LE(near.LowCents, 0);
  EXPECT_GE(near.HighCents, 30000);
  EXPECT_EQ(near.Y(near.HighCents), near.Plot.top());
  EXPECT_EQ(near.Y(near.LowCents), near.Plot.bottom());
  EXPECT_TRUE(near.TodayShown);
  EXPECT_EQ(near.LastDay, QDate(2005, 4, 20).toJulianDay());
  EXPECT_EQ(near.Months, (std::vector<QDate>{{2005, 2, 1}, {2005, 3, 1}, {2005, 4, 1}}));
  EXPECT_NE(std::find(near.AmountTicks.begin(), near.AmountTicks.end(), 0), near.AmountTicks.end());
  // Today a year on: the axis ends at the last row, and today is not on it.
  const ChartLayout far = LayoutChart(series, QDate(2006, 4, 20), {560, 300}, metrics);
  EXPECT_FALSE(far.TodayShown);
  EXPECT_EQ(far.LastDay, QDate(2005, 3, 10).toJulianDay());
  // All below zero: zero is the top.
  series.Points[0].BalanceCents = series.Points[0].ClearedCents = -100;
  series.Points[1].BalanceCents = series.Points[1].ClearedCents = -25000;
  const ChartLayout below = LayoutChart(series, QDate(2005, 3, 10), {560, 300}, metrics);
  EXPECT_EQ(below.HighCents, 0);
  EXPECT_LE(below.LowCents, -25000);
}

class ChartWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application's fonts, as fw::Application sets them.
    fw::LoadFonts();
    QApplication::setFont(fw::DesktopFont());
    host_.HeldDocument.Reg() = RegisterOf(kMarch);
    ASSERT_TRUE(host_.Window.Create());
    chart_ = new ChartWindow(host_);
    ASSERT_TRUE(chart_->Create());
    chart_->Widget()->show();
    QApplication::processEvents();
  }
  void TearDown() override { delete chart_; }

  QImage Drawn() {
    fw::Surface* surface = chart_->DrawingSurface();
    surface->repaint();
    return surface->Image();
  }
  ChartLayout Layout() const {
    return LayoutChart(chart_->Series(), QDate(2005, 3, 25), chart_->DrawingSurface()->size(),
                       QFontMetrics(fw::SystemFont()));
  }
  static qint64 Day(int month, int day) { return QDate(2005, month, day).toJulianDay(); }
  // Whether a pixel of `color` lies within a pixel of (x, y).
  static bool Near(const QImage& image, int x, int y, const QColor& color) {
    for (int dy = -1; dy <= 1; ++dy)
      if (image.pixelColor(x, y + dy) == color) return true;
    return false;
  }

  fixtures::StandInHost host_{{2005, 3, 25}};
  ChartWindow* chart_ = nullptr;
};

TEST_F(ChartWindowTest, NegativeStretchIsRedAndTheEndsStandAtTheirBalances) {
  const QImage image = Drawn();
  const ChartLayout layout = Layout();
  // From the first row to the check: 100.00 in black.
  EXPECT_TRUE(Near(image, layout.X(Day(3, 5)), layout.Y(10000), kBalanceColor));
  // From the check to the deposit: -50.00 in red, and no black there.
  EXPECT_TRUE(Near(image, layout.X(Day(3, 15)), layout.Y(-5000), kNegativeColor));
  EXPECT_FALSE(Near(image, layout.X(Day(3, 15)), layout.Y(-5000), kBalanceColor));
  // The line ends at today, at the last balance.
  EXPECT_TRUE(Near(image, layout.X(Day(3, 25)) - 2, layout.Y(14900), kBalanceColor));
  // The first point: the line begins at its date.
  EXPECT_TRUE(Near(image, layout.X(Day(3, 1)) + 1, layout.Y(10000), kBalanceColor));
  EXPECT_FALSE(Near(image, layout.X(Day(3, 1)) - 3, layout.Y(10000), kBalanceColor));
  // The cleared balance ignores the open check: 100.00 until the deposit, dashed.
  int cleared = 0;
  for (int x = layout.X(Day(3, 11)); x < layout.X(Day(3, 19)); ++x)
    if (Near(image, x, layout.Y(10000), kClearedColor)) ++cleared;
  EXPECT_GT(cleared, 0);
  EXPECT_LT(cleared, layout.X(Day(3, 19)) - layout.X(Day(3, 11)));
  EXPECT_EQ(chart_->Caption(), "Penwick - Balance Chart (1 row without a date left out)");
}

TEST_F(ChartWindowTest, FollowsTheRegisterAndTellsItAsATableOfDateAndBalance) {
  const QSize size = chart_->Widget()->size();
  const QPoint place = chart_->Widget()->pos();
  host_.HeldDocument.Reg() = RegisterOf({kMarch[0], kMarch[1]});
  chart_->Refresh();
  const QImage image = Drawn();
  const ChartLayout layout = Layout();
  // Now below zero to the end, and nothing left out.
  EXPECT_TRUE(Near(image, layout.X(Day(3, 25)) - 2, layout.Y(-5000), kNegativeColor));
  EXPECT_EQ(chart_->Caption(), "Penwick - Balance Chart");
  EXPECT_EQ(chart_->Widget()->size(), size);
  EXPECT_EQ(chart_->Widget()->pos(), place);

  const fw::TableAccess* table = chart_->DrawingSurface()->Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Shape.Headings, (std::vector<QString>{"Date", "Balance"}));
  ASSERT_EQ(table->Cells.size(), 2u);
  EXPECT_EQ(table->Cells[1][0].Text, "03/10/05");
  EXPECT_EQ(table->Cells[1][1].Text, "-50.00");
  EXPECT_EQ(table->Cells[1][1].Description, "negative");
}

TEST_F(ChartWindowTest, EscapeClosesIt) {
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(chart_->DrawingSurface(), &escape);
  EXPECT_FALSE(chart_->Exists());
}

}  // namespace
}  // namespace penwick
