/*
 * Turns a balance series, today's date and an area into the pixel geometry of the chart.
 * LayoutChart settles the time axis first, then the range of amounts and its ticks, and only then
 * the plot rectangle, because the left margin depends on the widest tick label. X and Y map days
 * and cents into that rectangle; both divide by the length of their axis, so LayoutChart keeps the
 * two ends of each apart.
 */
#include "ChartLayout.h"

#include <QFontMetrics>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace penwick {
namespace {

// Room around the plot: labels of amounts at the left, of months below.
constexpr int kRightMargin = 16;
constexpr int kTopMargin = 32;
constexpr int kAmountTickCount = 5;
constexpr qint64 kTodayReach = 62;  // days after the last row that today may lie
constexpr qint64 kLonePointReach = 15;

// The round step (1, 2 or 5 times a power of ten dollars) that cuts `span`
// cents into about `parts`.
std::int64_t RoundStep(std::int64_t span, int parts) {
  // Tries 1, 2, 5, 10, 20 dollars and so on, and takes the first step that covers the span in
  // `parts` steps: 123400 cents in 5 parts passes over 10000 and 20000 and gives 50000.
  std::int64_t power = 100;
  for (;;) {
    for (const std::int64_t factor : {1, 2, 5})
      if (power * factor * parts >= span) return power * factor;
    power *= 10;
  }
}

// Division truncates towards zero, so a negative value with a remainder goes one step lower: -1250
// with step 1000 gives -2000.
std::int64_t FloorTo(std::int64_t value, std::int64_t step) {
  const std::int64_t q = value / step;
  return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

std::int64_t CeilTo(std::int64_t value, std::int64_t step) {
  return -FloorTo(-value, step);
}

}  // namespace

QString AmountLabel(std::int64_t cents) {
  const std::int64_t dollars = cents / 100;
  return QLocale(QLocale::English).toString(static_cast<qlonglong>(dollars));
}

int ChartLayout::X(qint64 day) const {
  const double share =
      static_cast<double>(day - FirstDay) / static_cast<double>(LastDay - FirstDay);
  return Plot.left() + static_cast<int>(std::lround(share * (Plot.width() - 1)));
}

int ChartLayout::Y(std::int64_t cents) const {
  const double share =
      static_cast<double>(cents - LowCents) / static_cast<double>(HighCents - LowCents);
  return Plot.bottom() - static_cast<int>(std::lround(share * (Plot.height() - 1)));
}

ChartLayout LayoutChart(const BalanceSeries& series, QDate today, QSize area,
                        const QFontMetrics& metrics) {
  ChartLayout layout;
  const auto dayOf = [](const CivilDate& d) { return QDate(d.Year, d.Month, d.Day).toJulianDay(); };
  layout.FirstDay = dayOf(series.Points.front().Date);
  layout.LastDay = dayOf(series.Points.back().Date);
  layout.Today = today.toJulianDay();
  if (layout.Today > layout.LastDay && layout.Today <= layout.LastDay + kTodayReach)
    layout.LastDay = layout.Today;
  // With one day only, X would divide by zero. The widening follows the test of today above, so it
  // can also bring a today shortly before that day into view.
  if (layout.LastDay == layout.FirstDay) {
    layout.FirstDay -= kLonePointReach;
    layout.LastDay += kLonePointReach;
  }
  layout.TodayShown = layout.Today >= layout.FirstDay && layout.Today <= layout.LastDay;

  std::int64_t low = 0;
  std::int64_t high = 0;
  for (const BalancePoint& point : series.Points) {
    low = std::min({low, point.BalanceCents, point.ClearedCents});
    high = std::max({high, point.BalanceCents, point.ClearedCents});
  }
  const std::int64_t step = RoundStep(std::max<std::int64_t>(high - low, 100), kAmountTickCount);
  layout.LowCents = FloorTo(low, step);
  // When all amounts are zero both ends would be 0; the extra step gives the axis 0 to 100 cents.
  layout.HighCents = std::max(CeilTo(high, step), layout.LowCents + step);
  for (std::int64_t tick = layout.LowCents; tick <= layout.HighCents; tick += step)
    layout.AmountTicks.push_back(tick);

  int labelWidth = 0;
  for (const std::int64_t tick : layout.AmountTicks)
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(AmountLabel(tick)));
  const int left = labelWidth + 12;
  const int bottom = 2 * metrics.height() + 8;
  layout.Plot = QRect(left, kTopMargin, std::max(area.width() - left - kRightMargin, 2),
                      std::max(area.height() - kTopMargin - bottom, 2));

  const QDate first = QDate::fromJulianDay(layout.FirstDay);
  for (QDate month(first.year(), first.month(), 1); month.toJulianDay() <= layout.LastDay;
       month = month.addMonths(1))
    if (month.toJulianDay() >= layout.FirstDay) layout.Months.push_back(month);
  // Labels as wide as "Sep 99" with room between them.
  const int room = metrics.horizontalAdvance("Sep 99") + 8;
  const int fit = std::max(layout.Plot.width() / room, 1);
  // Takes the first interval whose labels fit: 30 months with room for 8 labels pass over 1, 2 and
  // 3 and get 4, as 30 <= 32.
  for (const int every : {1, 2, 3, 4, 6, 12, 24, 60, 120}) {
    layout.MonthLabelEvery = every;
    if (static_cast<int>(layout.Months.size()) <= fit * every) break;
  }
  return layout;
}

}  // namespace penwick
