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
  // The file's memo where the description came from the payee's name (a memo
  // that stood in for a missing name is the description); likewise.
  std::string Memo;
  bool Cleared = false;  // the file marks it cleared
  // Why it cannot be taken, when the reader already knows (an amount the
  // file's library could not read); empty otherwise.
  std::string Problem;
  std::string BankId;  // the bank's own id of the transaction (OFX FITID); empty for none
};

struct Statement {
  // A bank's statement (OFX/QFX): every transaction in it has cleared the bank.
  bool FromBank = false;
  std::vector<StatementEntry> Entries;
  // The account as the file names it: its kind in lower case ("checking",
  // "savings", "credit card"; empty when the file does not say) and its id.
  std::string AccountKind;
  std::string AccountId;
};

// What a reader gives for a file it could read.
struct StatementFile {
  Statement First;  // the file's only account, or its first
  // Every account of a file that holds more than one (each a Statement);
  // empty for a file of one account.
  std::vector<Statement> Accounts;
};

// The codes of a reading's failures that a caller acts on (Failure::Code).
inline constexpr int kColumnsUnknownCode = 1;  // a CSV file whose header names no known columns
inline constexpr int kCancelledCode = 2;       // the user stopped the reading or its choices

// "Checking ...4567", "Credit card ...9012", "Account": the account as a heading names it.
std::string AccountHeading(const Statement& statement);
// "checking ...4567, 12 transactions, 2024-03-01 to 2024-03-29": a line of the account chooser.
std::string AccountChoiceText(const Statement& statement);
// The last four characters of the account's id.
std::string AccountLastFour(const Statement& statement);

inline constexpr const char* kInvestmentRefusal =
    "The file holds an investment account's statement, which a check register cannot take";

// Files larger than this are no statement of one account.
inline constexpr std::size_t kLargestStatementBytes = 16u << 20;

}  // namespace penwick
