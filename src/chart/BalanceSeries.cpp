/*
 * Makes the chart's points in one pass over the register's rows, numbered from 1, then sorts them
 * by date. Both balances are taken before the sort, so each point keeps the sums of its row's
 * place in the register, even where the dates run out of order.
 */
#include "BalanceSeries.h"

#include <algorithm>
#include <tuple>

#include "core/DigitStack.h"
#include "core/Reconciliation.h"

namespace penwick {
namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::int64_t SignedCents(std::string_view text) {
  const std::string trimmed = Trimmed(text);
  const std::int64_t cents = AmountCents(trimmed);
  // Trimming comes first so that a '-' behind padding blanks still counts. The empty check keeps
  // front() off an empty string, where it is undefined.
  return !trimmed.empty() && trimmed.front() == '-' ? -cents : cents;
}

BalanceSeries BalanceSeriesOf(const Register& reg) {
  BalanceSeries series;
  for (int i = 1; i <= reg.RowCount(); ++i) {
    const RegisterRow& row = reg.Row(i);
    if (!row.InUse) continue;
    const std::optional<CivilDate> date = ParseStoredDate(row.Date);
    if (!date) {
      ++series.Undated;
      continue;
    }
    series.Points.push_back({*date, SignedCents(row.Balance),
                             SumClearedBalanceThrough(reg, i).Cents(), row.Date.Str(),
                             Trimmed(row.Balance)});
  }
  std::stable_sort(series.Points.begin(), series.Points.end(),
                   [](const BalancePoint& a, const BalancePoint& b) {
                     return std::tie(a.Date.Year, a.Date.Month, a.Date.Day) <
                            std::tie(b.Date.Year, b.Date.Month, b.Date.Day);
                   });
  return series;
}

}  // namespace penwick
