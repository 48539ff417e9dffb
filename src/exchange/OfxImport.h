#pragma once
// The reader of bank statements in OFX and QFX, over libofx (the library
// reads the SGML and XML forms and their headers; nothing here parses OFX).
// Every transaction of a statement has cleared the bank.

#include <cstddef>
#include <string_view>

#include "Statement.h"

namespace penwick {

// Fails, with the reason, for a file libofx does not take for OFX, one that
// holds no bank statement, one cut off before its end, one whose dates
// libofx cannot read or a transaction without an amount or a date. What the
// library's checks against the OFX document type find beside that (a
// missing FITID, an element out of place) does not fail it: banks and tools
// write such files, and libofx reads them. An amount of zero (what libofx
// makes of one it cannot read) or with more than two decimals comes with
// its Problem. Dates are the local calendar's.
//
// The library's time grows with the square of a file's transactions: a file
// of more than kLargestOfxTransactions is refused before it reads it (12,000
// take about 1.3 s on the machine this was measured on; 15,000 2 s).
inline constexpr std::size_t kLargestOfxTransactions = 12000;
inline constexpr const char* kLargestOfxTransactionsText = "12,000";
[[nodiscard]] Result<StatementFile> ReadOfxStatement(std::string_view bytes);

}  // namespace penwick
