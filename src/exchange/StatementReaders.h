#pragma once
// The readers of the statements people bring from other programs: CSV with
// a header row naming its columns, and QIF. Each takes the file's bytes and
// either fails with a reason (the file is not what its type says) or gives
// every transaction it holds; a transaction whose values cannot be read is
// given with its Problem, so the import lists it rather than drop it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Statement.h"

namespace penwick {

// The columns of a CSV file that a statement takes, by their place from 0.
struct CsvColumns {
  std::optional<std::size_t> Date, Description, Amount, MoneyOut, MoneyIn, Number, Cleared, Memo;
  // A date and an amount (or both of money out and money in): enough to read lines.
  [[nodiscard]] bool Enough() const;
};

inline constexpr const char* kCsvHeaderRule =
    "The first line of a CSV file names its columns: a date, a description, an amount or a "
    "money-out and money-in pair (Debit and Credit), and optionally a number.";
inline constexpr const char* kCsvColumnsUnknown =
    "The columns of this file are not known; import it once in the window";

// RFC 4180 (CR LF or LF, quoted fields that may hold separators, quotes and
// line breaks), the separator found from the header line (comma, semicolon
// or tab). The first line names the columns, matched by HeaderKey under
// their common names: the date (Date, Transaction Date, Posting Date, Posted
// Date, Booking Date, Value Date), the description (Description, Payee,
// Name, Details, Narrative, Transaction Description; Memo when no other),
// the amount (negative for money out), or a pair of money out and money in
// (Debit and Credit, Withdrawal and Deposit, Paid Out and Paid In, Money Out
// and Money In), the number (Number, Num, Check, Check Number, Check No,
// Check or Slip #), and Cleared. Other columns (Balance) are passed over.
// The decimal mark and the date order are found once for the whole file
// (the order the locale's when no date tells). `chosen` (the user's choice)
// stands in for the header's names; a file whose columns are not enough
// fails with kCsvHeaderRule and kColumnsUnknownCode.
[[nodiscard]] Result<StatementFile> ReadCsvStatement(std::string_view bytes,
                                                     const CsvColumns* chosen = nullptr);

// A column name without case, blanks or punctuation: "Check or Slip #" is "checkorslip".
[[nodiscard]] std::string HeaderKey(std::string_view name);
// What tells one bank's header from another: its names by HeaderKey, in order.
[[nodiscard]] std::string CsvHeaderSignature(const std::vector<std::string>& header);

// The header of a CSV file and its first lines, for the column dialog.
struct CsvHeader {
  std::vector<std::string> Names;
  std::vector<std::vector<std::string>> Sample;
  CsvColumns Known;  // what the names tell
};
[[nodiscard]] CsvHeader ReadCsvHeader(std::string_view bytes, std::size_t sampleLines);

// The transactions of a bank, cash or card account ("!Type:Bank" and the
// like): D date, T or U amount, N number, P payee (M memo when there is no
// payee), C cleared, "^" at the end of each record. Account blocks and other
// types' records are passed over.
[[nodiscard]] Result<StatementFile> ReadQifStatement(std::string_view bytes);

}  // namespace penwick
