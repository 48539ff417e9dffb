#include <algorithm>
#include <string_view>
#include <vector>

#include "ExportRows.h"
#include "Exports.h"
#include "TextRules.h"

namespace penwick {
namespace {

// "$12.50", "$-12.50", "$0.00".
std::string Dollars(std::int64_t cents) {
  return std::string("$") + (cents < 0 ? "-" : "") + CentsText(cents < 0 ? -cents : cents);
}

// The date each row is booked on: its own, or for a row without a real
// date the nearest earlier row's, the first later one's, or `fallback`. The
// opening row is booked on the earliest real date of all when that is
// earlier than its own, so that a balance at any date counts it.
std::vector<CivilDate> BookingDates(const std::vector<ExportRow>& rows, CivilDate fallback) {
  std::optional<CivilDate> first;
  std::optional<CivilDate> earliest;
  for (const ExportRow& row : rows) {
    if (row.Date && !first) first = row.Date;
    if (row.Date && (!earliest || DayNumber(*row.Date) < DayNumber(*earliest))) earliest = row.Date;
  }
  std::vector<CivilDate> dates;
  CivilDate last = first.value_or(fallback);
  for (const ExportRow& row : rows) {
    if (row.Date) last = *row.Date;
    dates.push_back(last);
  }
  if (!dates.empty() && earliest) dates.front() = *earliest;
  return dates;
}

// What hledger reads as a comment in a description; written as kSemicolonAs.
constexpr char kSemicolonAs = ',';

// A description as both tools read it back whole: a ";" would start a
// comment in hledger.
std::string JournalDescription(std::string text) {
  std::replace(text.begin(), text.end(), ';', kSemicolonAs);
  return text;
}

// A description that begins with what the tools read as a mark ("*", "!")
// or a code ("(") needs a code before it, if only an empty one.
bool NeedsCode(const std::string& description) {
  return !description.empty() &&
         std::string_view("*!(").find(description.front()) != std::string_view::npos;
}

}  // namespace

std::string ExportJournal(const Register& reg, CivilDate fallback) {
  std::vector<ExportRow> rows;
  for (int i = 1; i <= reg.RowCount(); ++i) rows.push_back(ReadExportRow(reg.Row(i)));
  const std::vector<CivilDate> dates = BookingDates(rows, fallback);

  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ExportRow& row = rows[i];
    if (i > 0) text += '\n';
    text += IsoDateText(dates[i]);
    if (row.Cleared) text += " *";
    // A code cannot hold a parenthesis; such a number stays in the comment below.
    const bool codeFits = row.Number.find_first_of("()") == std::string::npos;
    if (row.HasNumber() && codeFits)
      text += " (" + row.Number + ")";
    else if (NeedsCode(row.Description))
      text += " ()";
    const std::string description = JournalDescription(row.Description);
    if (!description.empty()) text += " " + description;
    text += '\n';
    // A row booked on another date than its own keeps its own here.
    if (!row.Date || (i == 0 && DayNumber(*row.Date) != DayNumber(dates[i])))
      text += "    ; register date \"" + row.DateText + "\"\n";
    if (row.HasNumber() && !codeFits) text += "    ; number \"" + row.Number + "\"\n";
    if (description != row.Description) text += "    ; description: " + row.Description + "\n";
    if (!row.Memo.empty()) text += "    ; memo: " + row.Memo + "\n";
    const std::int64_t change = row.IsDeposit ? row.Cents : -row.Cents;
    const char* other = i == 0          ? "equity:opening balances"
                        : row.IsDeposit ? "income:unknown"
                                        : "expenses:unknown";
    text += "    assets:checking  " + Dollars(change) + "\n";
    text += std::string("    ") + other + "  " + Dollars(-change) + "\n";
  }
  return text;
}

}  // namespace penwick
