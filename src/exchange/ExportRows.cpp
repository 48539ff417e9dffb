/*
 * Turns one stored row into the values the exports write: texts are cleaned first, then date and
 * cents are parsed from the cleaned texts, so each value agrees with its text.
 */
#include "ExportRows.h"

#include "TextRules.h"
#include "core/DigitStack.h"

namespace penwick {

ExportRow ReadExportRow(const RegisterRow& row) {
  ExportRow out;
  out.Number = CleanField(row.Number);
  out.DateText = CleanField(row.Date);
  out.Date = ParseStoredDate(out.DateText);
  out.Description = CleanField(row.Description);
  out.AmountText = CleanField(row.IsDeposit ? row.DepositAmount : row.CheckAmount);
  out.Cents = AmountCents(out.AmountText);
  out.BalanceText = CleanField(row.Balance);
  out.Memo = CleanField(row.Memo);
  out.IsDeposit = row.IsDeposit;
  out.Cleared = row.Cleared;
  return out;
}

}  // namespace penwick
