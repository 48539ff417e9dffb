#pragma once
// What the balance chart draws: for each row in use that has a real date,
// its date, its running balance as the register shows it, and the cleared
// balance through it (every deposit and the cleared checks, as Reconcile
// counts them), in date order; rows of one date keep the register's order.
// Rows whose date text is no real date are left out and counted.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Calendar.h"
#include "core/Register.h"

namespace penwick {

struct BalancePoint {
  CivilDate Date;
  std::int64_t BalanceCents = 0;
  std::int64_t ClearedCents = 0;
  std::string DateText;     // as the row holds it
  std::string BalanceText;  // as the row holds it, trimmed
};

struct BalanceSeries {
  std::vector<BalancePoint> Points;
  int Undated = 0;  // rows in use left out: no real date
};

[[nodiscard]] BalanceSeries BalanceSeriesOf(const Register& reg);

// The cents of a balance text, negative after a leading '-'.
[[nodiscard]] std::int64_t SignedCents(std::string_view text);

}  // namespace penwick
