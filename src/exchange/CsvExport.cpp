/*
 * Writes the register as CSV, a fixed header and then one line for each row up to RowCount, with
 * the amount under Deposit or Withdrawal by the row's kind.
 */
#include "ExportRows.h"
#include "Exports.h"
#include "TextRules.h"

namespace penwick {
namespace {

// Quoted when it holds a comma, a quote or a line break, quotes doubled.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    // The text say "hi" becomes "say ""hi""" with the outer quotes.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

std::string ExportCsv(const Register& reg) {
  std::string text = "Number,Date,Description,Deposit,Withdrawal,Cleared,Balance,Memo\r\n";
  for (int i = 1; i <= reg.RowCount(); ++i) {
    const ExportRow row = ReadExportRow(reg.Row(i));
    // The guard is added before the quoting, so that it stands inside the quotes as part of the
    // field.
    text += CsvField(GuardedCsvText(row.Number)) + ',';
    // A date that could not be read is written as the row's own text.
    text += CsvField(row.Date ? IsoDateText(*row.Date) : row.DateText) + ',';
    text += CsvField(GuardedCsvText(row.Description)) + ',';
    text += (row.IsDeposit ? CsvField(row.AmountText) : "") + ',';
    text += (row.IsDeposit ? "" : CsvField(row.AmountText)) + ',';
    text += row.Cleared ? "yes," : "no,";
    text += CsvField(row.BalanceText) + ',';
    text += CsvField(GuardedCsvText(row.Memo)) + "\r\n";
  }
  return text;
}

}  // namespace penwick
