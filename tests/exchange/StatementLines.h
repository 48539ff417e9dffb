#pragma once
// A statement's line as the readers give it, for the tests that plan and
// match imports.

#include <cstdint>
#include <string>
#include <utility>

#include "core/Calendar.h"
#include "exchange/Statement.h"

namespace penwick::fixtures {

inline StatementEntry StatementLine(bool deposit, std::int64_t cents, CivilDate date,
                                    std::string number = "", std::string description = "Payee",
                                    std::string memo = "") {
  StatementEntry entry;
  entry.IsDeposit = deposit;
  entry.Cents = cents;
  entry.Date = date;
  entry.DateText = IsoDateText(date);
  entry.Number = std::move(number);
  entry.Description = std::move(description);
  entry.Memo = std::move(memo);
  return entry;
}

}  // namespace penwick::fixtures
