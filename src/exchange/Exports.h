#pragma once
// The register written for the programs people move on to: CSV, QIF and a
// plain-text accounting journal. Each takes the rows in use, in order, and
// returns the whole file text; none writes a file.

#include <optional>
#include <string>
#include <string_view>

#include "core/Calendar.h"
#include "core/Register.h"

namespace penwick {

enum class ExportFormat { Csv, Qif, Journal };

// "csv", "qif" or "journal": the names of the command line.
[[nodiscard]] std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

// RFC 4180, UTF-8, CR LF: the header
// Number,Date,Description,Deposit,Withdrawal,Cleared,Balance,Memo, then a line a
// row; dates as YYYY-MM-DD (a date text that is no real MM/DD/YY date as it
// stands), amounts and balances as their texts trimmed, Cleared yes or no;
// the number, the description and the memo guarded from spreadsheets (GuardedCsvText).
std::string ExportCsv(const Register& reg);

// "!Type:Bank" and one record a row: D the date as MM/DD/YYYY (a date text
// that is no real date as it stands), T the amount (negative for checks), N
// the number unless it is "XXX" or blank, P the description, C* when
// cleared, then "^"; the opening record dated on the earliest real date of
// all rows when that is earlier than its own. CR LF line ends.
std::string ExportQif(const Register& reg);

// A journal hledger and ledger read: a transaction a row, dated
// YYYY-MM-DD, '*' when cleared, the number in parentheses, the description,
// two postings in the "$" commodity between assets:checking and
// income:unknown, expenses:unknown or (row 1) equity:opening balances. A row
// whose date text is no real date takes the nearest earlier row's date (the
// first later one's when no earlier row has one, `fallback` when none has)
// and keeps its text in a comment; so does the opening row when it is booked
// on the earliest real date of all, earlier than its own. A description that
// begins with "*", "!" or "(" follows a code (the number's, else "()"); a ";"
// in it is written as "," and the whole text kept in a "; description: "
// comment. LF line ends.
std::string ExportJournal(const Register& reg, CivilDate fallback);

std::string ExportText(ExportFormat format, const Register& reg, CivilDate fallback);

}  // namespace penwick
