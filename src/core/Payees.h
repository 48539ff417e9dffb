#pragma once
// The payees a register has used, with the amount last used with each: what
// the entry dialogs offer as the user types a description. Checks and
// deposits are kept apart, so that a completion never fills a deposit's
// amount into a check.

#include <string>
#include <string_view>
#include <vector>

#include "Register.h"

namespace penwick {

struct PayeeAmount {
  std::string Payee;
  std::string Amount;
  bool IsDeposit = false;

  friend bool operator==(const PayeeAmount&, const PayeeAmount&) = default;
};

// The payees of the rows in use, most recent (the last row) first, each once
// regardless of case, with the amount of its last row. The fixed
// descriptions ("Opening Ballance", "Deposit", "Ballance Adjustment") and
// blank ones are left out.
[[nodiscard]] std::vector<PayeeAmount> RegisterPayees(const Register& reg);

// `first`, then each of `then` that `first` does not hold (regardless of
// case, of the same kind), at most `limit` in all.
[[nodiscard]] std::vector<PayeeAmount> MergedPayees(const std::vector<PayeeAmount>& first,
                                                    const std::vector<PayeeAmount>& then,
                                                    std::size_t limit);

// The payees kept between registers, one a line: "C" or "D", a tab, the
// amount, a tab, the payee. A line that is not one is passed over.
[[nodiscard]] std::string FormatPayees(const std::vector<PayeeAmount>& payees);
[[nodiscard]] std::vector<PayeeAmount> ParsePayees(std::string_view text);

}  // namespace penwick
