#pragma once
// The register the benchmarks work on: an opening balance and 198 rows, every
// third one a deposit; the balance swings above and below zero so that every
// branch of the recomputation runs, and stays well inside the balance field.

#include <string>

#include "core/Register.h"

namespace penwick::bench {

inline Register FullRegister() {
  Register reg;
  reg.SetRegisterOpen(true);
  RegisterRow opening;
  opening.InUse = opening.IsDeposit = opening.Cleared = true;
  opening.Number = kNotACheckNumber;
  opening.Date = "07/04/91";
  opening.Description = kOpeningDescription;
  opening.DepositAmount = "100.00";
  opening.Balance = "100.00";
  reg.AppendRow(opening);
  for (int i = 2; i <= kMaxRows; ++i) {
    RegisterRow row;
    row.InUse = true;
    row.Date = "07/05/91";
    if (i % 3 == 0) {
      row.IsDeposit = true;
      row.Number = kNotACheckNumber;
      row.Description = kDepositDescription;
      row.DepositAmount = "430.00";
    } else {
      row.Number = std::to_string(100 + i);
      row.Description = "Grocer";
      row.CheckAmount = "212.34";
    }
    reg.AppendRow(row);
  }
  return reg;
}

}  // namespace penwick::bench
