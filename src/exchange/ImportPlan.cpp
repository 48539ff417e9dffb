#include "ImportPlan.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>

#include "TextRules.h"
#include "core/Balances.h"
#include "core/DigitStack.h"
#include "core/FixedText.h"
#include "core/Reconciliation.h"

namespace penwick {
namespace {

constexpr std::size_t kNumberDigits = 4;
constexpr std::size_t kDescriptionLength = 40;

// How far apart a row and a transaction stand, or nothing when they are not one.
std::optional<std::int64_t> distance(const RegisterRow& row, const StatementEntry& entry) {
  if (!row.InUse || row.IsDeposit != entry.IsDeposit || !entry.Problem.empty()) return std::nullopt;
  if (AmountCents(row.IsDeposit ? row.DepositAmount : row.CheckAmount) != entry.Cents)
    return std::nullopt;
  const std::string number = CheckNumber(row.Number);
  if (!number.empty() && !entry.Number.empty() && number != entry.Number) return std::nullopt;
  const std::string_view dateText = Trimmed(row.Date.View());
  const std::optional<CivilDate> date = ParseStoredDate(dateText);
  if (!date || !entry.Date) {
    if (dateText != entry.DateText) return std::nullopt;
    return 0;
  }
  const std::int64_t days = DayNumber(*date) - DayNumber(*entry.Date);
  const std::int64_t apart = days < 0 ? -days : days;
  if (apart > kMatchDays) return std::nullopt;
  return apart;
}

// Pairs each transaction with at most one row and each row with at most
// one transaction, the nearest pairs first. The row of each transaction, 0
// for none.
std::vector<int> matchRows(const Register& reg, const Statement& statement) {
  std::vector<std::tuple<std::int64_t, std::size_t, int>> pairs;  // distance, entry, row
  for (std::size_t e = 0; e < statement.Entries.size(); ++e)
    for (int r = 1; r <= reg.RowCount(); ++r)
      if (const auto apart = distance(reg.Row(r), statement.Entries[e]))
        pairs.emplace_back(*apart, e, r);
  std::sort(pairs.begin(), pairs.end());
  std::vector<int> rowOf(statement.Entries.size(), 0);
  std::vector<bool> rowTaken(static_cast<std::size_t>(reg.RowCount()) + 1, false);
  for (const auto& [apart, e, r] : pairs) {
    if (rowOf[e] != 0 || rowTaken[static_cast<std::size_t>(r)]) continue;
    rowOf[e] = r;
    rowTaken[static_cast<std::size_t>(r)] = true;
  }
  return rowOf;
}

// Whether a transaction can become a row; why not, when it cannot.
Result<> acceptable(const StatementEntry& entry) {
  if (!entry.Problem.empty()) return Failure{entry.Problem};
  if (entry.Cents > kLargestAdjustmentCents) return Failure{"the amount is over 9999.99"};
  if (!entry.Date) return Failure{"its date is not a date"};
  if (entry.Date->Year < kFirstYear || entry.Date->Year > kLastYear)
    return Failure{"its year is outside 1969-2068"};
  if (!entry.IsDeposit && entry.Number.size() > kNumberDigits)
    return Failure{"its check number has more than 4 digits"};
  return {};
}

RegisterRow rowOf(const StatementEntry& entry, bool fromBank) {
  RegisterRow row = BlankRow();
  row.InUse = true;
  row.Date = StoredDateText(*entry.Date);
  row.IsDeposit = entry.IsDeposit;
  if (entry.IsDeposit) {
    row.Number = kNotACheckNumber;
    row.Description =
        entry.Description.empty() ? std::string(kDepositDescription) : entry.Description;
    row.DepositAmount = CentsText(entry.Cents);
    row.Cleared = true;
  } else {
    row.Number = entry.Number;
    row.Description = entry.Description;
    row.CheckAmount = CentsText(entry.Cents);
    row.Cleared = fromBank || entry.Cleared;
  }
  return row;
}

std::string refusedLine(const StatementEntry& entry, const std::string& why) {
  std::string line = entry.DateText.empty() ? std::string("(no date)") : entry.DateText;
  if (entry.Problem.empty())
    line += std::string(" ") + (entry.IsDeposit ? "" : "-") + CentsText(entry.Cents);
  if (!entry.Description.empty()) line += " " + entry.Description;
  return line + ": " + why;
}

}  // namespace

ImportPlan PlanImport(const Register& reg, const Statement& statement) {
  ImportPlan plan{reg, {}};
  ImportSummary& summary = plan.Summary;
  const std::vector<int> matched = matchRows(reg, statement);

  std::vector<std::size_t> additions;
  for (std::size_t e = 0; e < statement.Entries.size(); ++e) {
    const StatementEntry& entry = statement.Entries[e];
    if (matched[e] != 0) {
      ++summary.Matched;
      RegisterRow& row = plan.After.Row(matched[e]);
      if (statement.FromBank && !row.IsDeposit && !row.Cleared) {
        row.Cleared = true;
        ++summary.MarkedCleared;
      }
    } else if (const Result<> accepted = acceptable(entry); !accepted) {
      summary.RefusedLines.push_back(refusedLine(entry, accepted.Error()));
    } else {
      additions.push_back(e);
    }
  }
  std::stable_sort(additions.begin(), additions.end(), [&](std::size_t a, std::size_t b) {
    return DayNumber(*statement.Entries[a].Date) < DayNumber(*statement.Entries[b].Date);
  });

  for (const std::size_t e : additions) {
    const StatementEntry& entry = statement.Entries[e];
    if (plan.After.Full()) {
      summary.RefusedLines.push_back(refusedLine(entry, "the register is full"));
      continue;
    }
    // Each row as Add Check adds it: a balance that would not fit leaves the register as it was.
    Register trial = plan.After;
    trial.AppendRow(rowOf(entry, statement.FromBank));
    if (RecomputeBalances(trial) != BalanceFit::Fits) {
      summary.RefusedLines.push_back(refusedLine(entry, "its running balance would not fit"));
      continue;
    }
    plan.After = trial;
    ++summary.Added;
    if (Utf8Length(entry.Description) > kDescriptionLength) ++summary.DescriptionsCut;
  }
  summary.Refused = static_cast<int>(summary.RefusedLines.size());
  return plan;
}

std::string SummaryText(const ImportSummary& summary) {
  std::string text = "Added " + std::to_string(summary.Added) + ", matched " +
                     std::to_string(summary.Matched) + " (" +
                     std::to_string(summary.MarkedCleared) + " marked cleared), refused " +
                     std::to_string(summary.Refused);
  for (const std::string& line : summary.RefusedLines) text += "\r\n" + line;
  if (summary.DescriptionsCut == 1) text += "\r\n1 description was cut to 40 characters";
  if (summary.DescriptionsCut > 1)
    text += "\r\n" + std::to_string(summary.DescriptionsCut) +
            " descriptions were cut to 40 characters";
  return text;
}

}  // namespace penwick
