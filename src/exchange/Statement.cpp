/*
 * Builds the texts that name an account to the user; the chooser's line is the heading with a
 * count and a date range added.
 */
#include "Statement.h"

#include <algorithm>

#include "TextRules.h"

namespace penwick {

std::string AccountLastFour(const Statement& statement) {
  const std::string& id = statement.AccountId;
  return id.size() <= 4 ? id : id.substr(id.size() - 4);
}

std::string AccountHeading(const Statement& statement) {
  std::string heading = statement.AccountKind.empty() ? "Account" : statement.AccountKind;
  // The heading is never empty here, since "Account" stands in for a missing kind.
  if (heading[0] >= 'a' && heading[0] <= 'z')
    heading[0] = static_cast<char>(heading[0] - 'a' + 'A');
  if (!statement.AccountId.empty()) heading += " ..." + AccountLastFour(statement);
  return heading;
}

std::string AccountChoiceText(const Statement& statement) {
  std::string text = AccountHeading(statement);
  const std::size_t count = statement.Entries.size();
  text += ", " + std::to_string(count) + (count == 1 ? " transaction" : " transactions");
  std::optional<CivilDate> first, last;
  for (const StatementEntry& entry : statement.Entries) {
    // An entry without a real date is counted above but leaves the range alone.
    if (!entry.Date) continue;
    if (!first || DayNumber(*entry.Date) < DayNumber(*first)) first = entry.Date;
    if (!last || DayNumber(*entry.Date) > DayNumber(*last)) last = entry.Date;
  }
  // Both ends are set by the first dated entry, so testing one is enough.
  if (first) text += ", " + IsoDateText(*first) + " to " + IsoDateText(*last);
  return text;
}

}  // namespace penwick
