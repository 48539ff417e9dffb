#pragma once
// What an import reads from a file: its transactions, each as the file gives
// it, before any rule of the register is applied. Plain data; the readers
// fill it and the import's plan decides what becomes of each.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Calendar.h"
#include "core/Result.h"

namespace penwick {

struct StatementEntry {
  std::string DateText;           // as the file writes it, trimmed
  std::optional<CivilDate> Date;  // when the text is a real date (any year)
  bool IsDeposit = false;         // money in; else a check or other money out
  std::int64_t Cents = 0;         // the amount, never negative
  std::string Number;             // the check number: digits, no leading zeros; empty for none
  std::string Description;        // whole, in UTF-8, without control characters
  bool Cleared = false;           // the file marks it cleared
  // Why it cannot be taken, when the reader already knows (an amount the
  // file's library could not read); empty otherwise.
  std::string Problem;
};

struct Statement {
  // A bank's statement (OFX/QFX): every transaction in it has cleared the bank.
  bool FromBank = false;
  std::vector<StatementEntry> Entries;
};

// Files larger than this are no statement of one account.
inline constexpr std::size_t kLargestStatementBytes = 16u << 20;

}  // namespace penwick
