#pragma once
// Where the balance chart puts things: the plot area inside its axes, the
// time axis from the first dated row to the last (to today, when today
// follows the last row within two months), the amounts from the lowest to
// the highest balance with zero always inside, the first day of each month
// as a tick on the time axis and round amounts on the other.

#include <QDate>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

#include "BalanceSeries.h"

class QFontMetrics;

namespace penwick {

struct ChartLayout {
  QRect Plot;
  qint64 FirstDay = 0;  // Julian day numbers of the axis's ends
  qint64 LastDay = 0;
  std::int64_t LowCents = 0;
  std::int64_t HighCents = 0;
  std::vector<QDate> Months;              // the ticks on the time axis
  int MonthLabelEvery = 1;                // a label at every n-th tick
  std::vector<std::int64_t> AmountTicks;  // round amounts, zero among them
  bool TodayShown = false;
  qint64 Today = 0;

  int X(qint64 day) const;
  int Y(std::int64_t cents) const;
};

// `series` must have a point.
[[nodiscard]] ChartLayout LayoutChart(const BalanceSeries& series, QDate today, QSize area,
                                      const QFontMetrics& metrics);

// An axis label: whole dollars, "-" before a negative amount ("-1,250").
[[nodiscard]] QString AmountLabel(std::int64_t cents);

}  // namespace penwick
