#pragma once
// What the three exports read of a row, in one place: its texts trimmed and
// without control characters, its amount, and its date.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Calendar.h"
#include "core/Register.h"

namespace penwick {

struct ExportRow {
  std::string Number;             // as stored, trimmed
  std::string DateText;           // as stored, trimmed
  std::optional<CivilDate> Date;  // when DateText is a real MM/DD/YY date
  std::string Description;        // trimmed, control characters as blanks
  std::string AmountText;         // the amount field the row uses, trimmed
  std::int64_t Cents = 0;         // that amount, never negative
  std::string BalanceText;        // trimmed
  std::string Memo;               // trimmed, control characters as blanks
  bool IsDeposit = false;
  bool Cleared = false;
  bool HasNumber() const { return !Number.empty() && Number != kNotACheckNumber; }
};

ExportRow ReadExportRow(const RegisterRow& row);

}  // namespace penwick
