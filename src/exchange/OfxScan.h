#pragma once
// What Penwick reads in an OFX file itself, before the library reads it:
// the dates as the file writes them (the library turns them into instants
// of a time zone, which can move them a day), the number of transactions
// (the library's time grows with its square), the kinds of statement it
// holds, and amounts with thousands separators, which the library would
// read as decimals.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace penwick {

struct OfxScan {
  // The file with each amount's thousands separators taken out ("-1,234.00" is "-1234.00").
  std::string Bytes;
  // The first eight digits of each bank or card transaction's DTPOSTED (its
  // DTUSER when it has none), in the file's order; and by its FITID.
  std::vector<std::string> Dates;
  std::map<std::string, std::string> DateOfId;
  std::size_t Transactions = 0;      // every <STMTTRN>, also an investment statement's
  bool BankStatement = false;        // a bank's or a card's (STMTRS, CCSTMTRS)
  bool InvestmentStatement = false;  // INVSTMTRS
};

[[nodiscard]] OfxScan ScanOfx(std::string_view bytes);

}  // namespace penwick
