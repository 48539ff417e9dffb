#pragma once
// A register that uses every kind of row and text the file must carry.

#include <cstdlib>
#include <string>

#include "Rows.h"
#include "core/Balances.h"

namespace penwick::fixtures {

inline Register SampleRegister() {
  Register reg = OpenRegister("1000.00");
  reg.AppendRow(CheckRow("12.50", "101", "Caf\xC3\xA9"));
  RegisterRow cleared = CheckRow("99.99", "102", "Ballpark Hardware & Co.");
  cleared.Cleared = true;
  reg.AppendRow(cleared);
  reg.AppendRow(DepositRow("250.00"));
  RegisterRow adjustment = CheckRow("0.01", std::string(kNotACheckNumber));
  adjustment.Description = kAdjustmentDescription;
  adjustment.Cleared = true;
  reg.AppendRow(adjustment);
  std::string longPayee;  // forty characters, half of them two bytes long
  for (int i = 0; i < 20; ++i)
    longPayee +=
        "\xC3\x9C"
        "b";
  reg.AppendRow(CheckRow("2000.00", "9999", longPayee));  // goes negative
  reg.Row(6).Date = "12/31/99";
  if (RecomputeBalances(reg) != BalanceFit::Fits) std::abort();
  return reg;
}

// A register whose every flag is set and every text filled, to show what a
// read keeps and what it replaces.
inline Register FilledRegister() {
  Register reg;
  reg.SetRowCount(5);
  for (int i = 1; i <= kRowSlots; ++i) {
    RegisterRow& row = reg.Row(i);
    row.InUse = row.IsDeposit = row.Cleared = true;
    row.Number = "old";
    row.Description = "old";
    row.Balance = "old";
  }
  return reg;
}

inline const std::string kOpeningBlock =
    "1\r\n1\r\n1\r\nXXX\r\n07/04/91\r\nOpening Ballance\r\n100.00\r\n       \r\n100.00\r\n\r\n";

}  // namespace penwick::fixtures
