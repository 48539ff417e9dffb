/*
 * Builds rows with fixed default texts, so that a test names only the values it cares about, and
 * starts a register from an opening row.
 */
#pragma once
// The kinds of rows the commands make, for building registers in tests.

#include <string_view>

#include "core/Register.h"

namespace penwick::fixtures {

// The balance equals the amount because no row comes before this one.
inline RegisterRow OpeningRow(std::string_view amount, std::string_view date = "07/04/91") {
  RegisterRow row;
  row.InUse = row.IsDeposit = row.Cleared = true;
  row.Number = kNotACheckNumber;
  row.Date = date;
  row.Description = kOpeningDescription;
  row.DepositAmount = amount;
  row.Balance = amount;
  return row;
}

// IsDeposit, Cleared, DepositAmount and Balance keep the defaults of RegisterRow; a test that
// needs a cleared check sets the flag itself.
inline RegisterRow CheckRow(std::string_view amount, std::string_view number = "101",
                            std::string_view payee = "Grocer") {
  RegisterRow row;
  row.InUse = true;
  row.Number = number;
  row.Date = "07/04/91";
  row.Description = payee;
  row.CheckAmount = amount;
  return row;
}

// Balance is left unset; SampleRegister calls RecomputeBalances after adding its rows.
inline RegisterRow DepositRow(std::string_view amount) {
  RegisterRow row;
  row.InUse = row.IsDeposit = row.Cleared = true;
  row.Number = kNotACheckNumber;
  row.Date = "07/04/91";
  row.Description = kDepositDescription;
  row.DepositAmount = amount;
  return row;
}

// An open register with `opening` as row 1.
inline Register OpenRegister(std::string_view opening, std::string_view date = "07/04/91") {
  Register reg;
  reg.SetRegisterOpen(true);
  reg.AppendRow(OpeningRow(opening, date));
  return reg;
}

}  // namespace penwick::fixtures
