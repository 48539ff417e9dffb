#pragma once
// What an import does to the register, worked out without touching it: the
// transactions that are already there (matched), those added after the last
// row and those refused, and the register as it is afterwards. It shows
// nothing: the command puts the register in the window and shows the
// summary.

#include <string>
#include <vector>

#include "Statement.h"
#include "core/Register.h"

namespace penwick {

struct ImportSummary {
  int Added = 0;
  int Matched = 0;
  int MarkedCleared = 0;  // matched checks that got the cleared mark now
  int Refused = 0;
  int DescriptionsCut = 0;
  std::vector<std::string> RefusedLines;  // one a refused transaction: what it is and why
};

struct [[nodiscard]] ImportPlan {
  Register After;
  ImportSummary Summary;
};

// A transaction matches a row in use before the import when both are
// deposits or both checks, the amounts are equal, the check numbers are
// equal where both have one, and the dates are at most kMatchDays apart
// (or, where either is no real date, the texts are equal); each row matches
// one transaction at most, the nearest in date first. A statement's matched
// checks get the cleared mark.
//
// The others are added at the end in date order as Add Check and Add Deposit
// add rows: deposits numbered "XXX", described "Deposit" when the file gives
// no description, and cleared; checks cleared when they come from a bank's
// statement or the file marks them; descriptions cut at 40 characters. A
// transaction is refused whole when its amount is over 9999.99, its check
// number has more than 4 digits, its date is no real date or outside
// 1969-2068, the register has no room left, or its running balance would not
// fit; the rest still go in.
inline constexpr int kMatchDays = 4;
ImportPlan PlanImport(const Register& reg, const Statement& statement);

// "Added N, matched M (K marked cleared), refused R", then each refused
// line, then a line for descriptions that were cut, CR LF between lines.
std::string SummaryText(const ImportSummary& summary);

}  // namespace penwick
