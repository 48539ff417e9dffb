#pragma once
// The readers of the statements people bring from other programs: CSV with
// a header row naming its columns, and QIF. Each takes the file's bytes and
// either fails with a reason (the file is not what its type says) or gives
// every transaction it holds; a transaction whose values cannot be read is
// given with its Problem, so the import lists it rather than drop it.

#include <string_view>

#include "Statement.h"

namespace penwick {

// RFC 4180 (CR LF or LF, quoted fields); the first line names the columns,
// in any case and order: Date; Description or Payee; Amount (negative for
// money out), or Deposit and Withdrawal; optionally Number or Check, and
// Cleared. Other columns (Balance) are passed over.
[[nodiscard]] Result<Statement> ReadCsvStatement(std::string_view bytes);

// The transactions of a bank, cash or card account ("!Type:Bank" and the
// like): D date, T or U amount, N number, P payee (M memo when there is no
// payee), C cleared, "^" at the end of each record. Account blocks and other
// types' records are passed over.
[[nodiscard]] Result<Statement> ReadQifStatement(std::string_view bytes);

}  // namespace penwick
