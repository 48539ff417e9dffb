/*
 * Turns a statement into a changed copy of the register, in two passes. ProposeLines gives each
 * entry an action, which the caller may let the user change; ApplyLines carries the actions out on
 * the copy and counts them. The register passed in is not modified: the caller takes over
 * plan.After. Lines, entries, RowOfLine and Refusals correspond by index, and row 0 means no row.
 */
#include "ImportPlan.h"

#include <algorithm>
#include <cstdint>

#include "TextRules.h"
#include "core/Assert.h"
#include "core/Balances.h"
#include "core/DigitStack.h"
#include "core/FixedText.h"
#include "core/Reconciliation.h"

namespace penwick {
namespace {

constexpr std::size_t kNumberDigits = 4;
// Serves the count of cut descriptions; RowOf hands the whole text to the row.
constexpr std::size_t kDescriptionLength = 40;

// Whether a transaction can become a row; the reason when it cannot.
Result<> CanBecomeRow(const StatementEntry& entry) {
  // The first reason found is the one told. The date is checked for presence before its year is
  // read, and RowOf relies on that check as well. The number's length matters for checks alone:
  // "12345" refuses a check but not a deposit, whose number RowOf replaces.
  if (!entry.Problem.empty()) return Failure{entry.Problem};
  if (entry.Cents > kLargestAdjustmentCents) return Failure{"the amount is over 9999.99"};
  if (!entry.Date) return Failure{"its date is not a date"};
  if (entry.Date->Year < kFirstYear || entry.Date->Year > kLastYear)
    return Failure{"its year is outside 1969-2068"};
  if (!entry.IsDeposit && entry.Number.size() > kNumberDigits)
    return Failure{"its check number has more than 4 digits"};
  return {};
}

// Needs an entry that passed CanBecomeRow, since the date is dereferenced. Deposits are always
// cleared; a check is cleared when the statement is a bank's or the entry says so.
RegisterRow RowOf(const StatementEntry& entry, bool fromBank) {
  RegisterRow row = BlankRow();
  row.InUse = true;
  row.Date = StoredDateText(*entry.Date);
  row.IsDeposit = entry.IsDeposit;
  row.Memo = entry.Memo;  // cut to the memo's 60 characters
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

}  // namespace

// An entry with a problem shows no amount; otherwise a check's amount gets a minus sign and a
// deposit's none.
std::string LineText(const StatementEntry& entry) {
  std::string line = entry.DateText.empty() ? std::string("(no date)") : entry.DateText;
  if (entry.Problem.empty())
    line += std::string(" ") + (entry.IsDeposit ? "" : "-") + CentsText(entry.Cents);
  if (!entry.Description.empty()) line += " " + entry.Description;
  return line;
}

std::vector<PlannedLine> ProposeLines(const Register& reg, const Statement& statement,
                                      const std::set<std::string>& knownIds) {
  const std::vector<int> matched = BestPairing(reg, statement);
  std::vector<PlannedLine> lines(statement.Entries.size());
  for (std::size_t e = 0; e < lines.size(); ++e) {
    const StatementEntry& entry = statement.Entries[e];
    PlannedLine& line = lines[e];
    line.MatchRow = matched[e];
    line.ImportedBefore = !entry.BankId.empty() && knownIds.contains(entry.BankId);
    // The order decides: a matching row goes before a known id, and a known id before a refusal. A
    // transaction imported earlier whose row no longer matches is thus marked Before and not
    // proposed as new. A line that meets none of the three keeps its default action.
    if (matched[e] != 0) {
      line.Action = LineAction::Match;
      line.Row = matched[e];
    } else if (line.ImportedBefore) {
      line.Action = LineAction::Before;
    } else if (const Result<> fits = CanBecomeRow(entry); !fits) {
      line.Action = LineAction::Refused;
      line.Reason = fits.Error();
    }
  }
  return lines;
}

ImportPlan ApplyLines(const Register& reg, const Statement& statement,
                      const std::vector<PlannedLine>& lines) {
  PENWICK_ASSERT(lines.size() == statement.Entries.size());
  ImportPlan plan{reg, {}, std::vector<int>(lines.size(), 0), {}};
  ImportSummary& summary = plan.Summary;
  std::vector<std::size_t> additions;
  std::vector<std::string> refused(lines.size());
  // Matches are settled in this pass, while additions are only collected, because they must be
  // sorted by date before they are appended.
  for (std::size_t e = 0; e < lines.size(); ++e) {
    const StatementEntry& entry = statement.Entries[e];
    const PlannedLine& line = lines[e];
    switch (line.Action) {
      case LineAction::Match: {
        ++summary.Matched;
        plan.RowOfLine[e] = line.Row;
        RegisterRow& row = plan.After.Row(line.Row);
        // Only a bank's statement clears a matched check. One already cleared is counted as
        // matched but not as marked.
        if (statement.FromBank && !row.IsDeposit && !row.Cleared) {
          row.Cleared = true;
          ++summary.MarkedCleared;
        }
        break;
      }
      case LineAction::Skip:
      case LineAction::Before:
        ++summary.Skipped;
        break;
      case LineAction::Refused:
        refused[e] = line.Reason;
        break;
      case LineAction::Add:
        // A line set to Add may still be one that cannot become a row.
        if (const Result<> fits = CanBecomeRow(entry); !fits)
          refused[e] = fits.Error();
        else
          additions.push_back(e);
        break;
    }
  }
  // Stable, so entries of one day keep the statement's order: entries 0, 1 and 2 dated the 5th,
  // 3rd and 5th are appended as 1, 0, 2. CanBecomeRow has made sure that each has a date.
  std::stable_sort(additions.begin(), additions.end(), [&](std::size_t a, std::size_t b) {
    return DayNumber(*statement.Entries[a].Date) < DayNumber(*statement.Entries[b].Date);
  });

  for (const std::size_t e : additions) {
    const StatementEntry& entry = statement.Entries[e];
    // Going on instead of stopping gives every remaining entry its own refusal.
    if (plan.After.Full()) {
      refused[e] = "the register is full";
      continue;
    }
    // Each row as Add Check adds it: a balance that would not fit leaves the register as it was.
    Register trial = plan.After;
    const int index = trial.AppendRow(RowOf(entry, statement.FromBank));
    // An addition refused here does not end the loop: the next one is tried on the register
    // without it.
    if (RecomputeBalances(trial) != BalanceFit::Fits) {
      refused[e] = "its running balance would not fit";
      continue;
    }
    plan.After = trial;
    plan.RowOfLine[e] = index;
    ++summary.Added;
    // Counted in characters, not bytes, and just for rows really added: 40 characters pass, 41
    // count as cut.
    if (Utf8Length(entry.Description) > kDescriptionLength) ++summary.DescriptionsCut;
  }
  // Refusals from both passes are gathered here in the statement's order, not by date. The count
  // is taken from this list so that the two agree, and the texts are moved into the plan only once
  // they have been used.
  for (std::size_t e = 0; e < lines.size(); ++e)
    if (!refused[e].empty())
      summary.RefusedLines.push_back(LineText(statement.Entries[e]) + ": " + refused[e]);
  summary.Refused = static_cast<int>(summary.RefusedLines.size());
  plan.Refusals = std::move(refused);
  return plan;
}

// Both passes in one, with the proposed actions applied unreviewed.
ImportPlan PlanImport(const Register& reg, const Statement& statement,
                      const std::set<std::string>& knownIds) {
  return ApplyLines(reg, statement, ProposeLines(reg, statement, knownIds));
}

// The rows marked cleared are part of the matched count, not in addition to it.
std::string SummaryCounts(const ImportSummary& summary) {
  std::string text = "Added " + std::to_string(summary.Added) + ", matched " +
                     std::to_string(summary.Matched) + " (" +
                     std::to_string(summary.MarkedCleared) + " marked cleared), refused " +
                     std::to_string(summary.Refused);
  if (summary.Skipped > 0) text += ", skipped " + std::to_string(summary.Skipped);
  return text;
}

// A refusedShown of -1, the largest size_t, lists all refusals uncut. With 10 shown of 12, the
// text goes on with "and 2 more refused".
std::string SummaryText(const ImportSummary& summary, std::size_t refusedShown) {
  std::string text = SummaryCounts(summary);
  const std::size_t shown = std::min(refusedShown, summary.RefusedLines.size());
  // In a box a line stays within the screen: a long description is cut, the review holds it whole.
  const bool cut = refusedShown != static_cast<std::size_t>(-1);
  for (std::size_t i = 0; i < shown; ++i) {
    const std::string& line = summary.RefusedLines[i];
    text += "\r\n";
    // Three characters are reserved for the dots, so a cut line is no longer than
    // kSummaryLineLength. The prefix is measured in characters and turned into bytes, which keeps
    // a multi-byte character from being split.
    if (cut && Utf8Length(line) > kSummaryLineLength)
      text += line.substr(0, Utf8PrefixBytes(line, kSummaryLineLength - 3)) + "...";
    else
      text += line;
  }
  if (shown < summary.RefusedLines.size())
    text += "\r\nand " + std::to_string(summary.RefusedLines.size() - shown) + " more refused";
  if (summary.DescriptionsCut == 1) text += "\r\n1 description was cut to 40 characters";
  if (summary.DescriptionsCut > 1)
    text += "\r\n" + std::to_string(summary.DescriptionsCut) +
            " descriptions were cut to 40 characters";
  return text;
}

}  // namespace penwick
