#include <vector>

#include "ExportRows.h"
#include "Exports.h"
#include "TextRules.h"

namespace penwick {
namespace {

// "$12.50", "$-12.50", "$0.00".
std::string dollars(std::int64_t cents) {
  return std::string("$") + (cents < 0 ? "-" : "") + CentsText(cents < 0 ? -cents : cents);
}

// The date each row is booked on: its own, or for a row without a real
// date the nearest earlier row's, the first later one's, or `fallback`.
std::vector<CivilDate> bookingDates(const std::vector<ExportRow>& rows, CivilDate fallback) {
  std::optional<CivilDate> first;
  for (const ExportRow& row : rows)
    if (row.Date && !first) first = row.Date;
  std::vector<CivilDate> dates;
  CivilDate last = first.value_or(fallback);
  for (const ExportRow& row : rows) {
    if (row.Date) last = *row.Date;
    dates.push_back(last);
  }
  return dates;
}

}  // namespace

std::string ExportJournal(const Register& reg, CivilDate fallback) {
  std::vector<ExportRow> rows;
  for (int i = 1; i <= reg.RowCount(); ++i) rows.push_back(ReadExportRow(reg.Row(i)));
  const std::vector<CivilDate> dates = bookingDates(rows, fallback);

  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ExportRow& row = rows[i];
    if (i > 0) text += '\n';
    text += IsoDateText(dates[i]);
    if (row.Cleared) text += " *";
    // A code cannot hold a parenthesis; such a number stays in the comment below.
    const bool codeFits = row.Number.find_first_of("()") == std::string::npos;
    if (row.HasNumber() && codeFits) text += " (" + row.Number + ")";
    if (!row.Description.empty()) text += " " + row.Description;
    text += '\n';
    if (!row.Date) text += "    ; register date \"" + row.DateText + "\"\n";
    if (row.HasNumber() && !codeFits) text += "    ; number \"" + row.Number + "\"\n";
    if (!row.Memo.empty()) text += "    ; " + row.Memo + "\n";
    const std::int64_t change = row.IsDeposit ? row.Cents : -row.Cents;
    const char* other = i == 0          ? "equity:opening balances"
                        : row.IsDeposit ? "income:unknown"
                                        : "expenses:unknown";
    text += "    assets:checking  " + dollars(change) + "\n";
    text += std::string("    ") + other + "  " + dollars(-change) + "\n";
  }
  return text;
}

}  // namespace penwick
