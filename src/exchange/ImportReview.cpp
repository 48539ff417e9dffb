/*
 * Turns a planned line into its next choice and words each line for the review list. NextAction
 * changes a copy and leaves the caller's line as it is. ReviewLineText puts the entry's own fields
 * first and ends with ActionText, which reads a matched row from the register.
 */
#include "ImportReview.h"

#include "TextRules.h"

namespace penwick {

PlannedLine NextAction(const PlannedLine& line) {
  PlannedLine next = line;
  switch (line.Action) {
    case LineAction::Refused:
      break;
    case LineAction::Before:
      next.Action = LineAction::Add;
      break;
    case LineAction::Match:
      next.Action = LineAction::Skip;
      // Row is cleared when the line leaves Match, while MatchRow keeps the proposed row for a
      // later turn to restore.
      next.Row = 0;
      break;
    case LineAction::Skip:
      next.Action = LineAction::Add;
      break;
    case LineAction::Add:
      // A proposed match is tested before ImportedBefore, so such a line goes Match, Skip, Add,
      // Match.
      if (line.MatchRow != 0) {
        next.Action = LineAction::Match;
        next.Row = line.MatchRow;
      } else if (line.ImportedBefore) {
        next.Action = LineAction::Before;
      } else {
        next.Action = LineAction::Skip;
      }
      break;
  }
  return next;
}

std::string ActionText(const PlannedLine& line, const Register& reg) {
  switch (line.Action) {
    case LineAction::Add:
      return line.MatchRow != 0 ? "Add instead" : "Add";
    case LineAction::Skip:
      return "Skip";
    case LineAction::Before:
      return "Imported before";
    case LineAction::Refused:
      return "Refused: " + line.Reason;
    case LineAction::Match: {
      const RegisterRow& row = reg.Row(line.Row);
      std::string text = "Match";
      // An empty column is left out together with its blank.
      for (const std::string_view part :
           {Trimmed(row.Number.View()), Trimmed(row.Date.View()), Trimmed(row.Description.View())})
        if (!part.empty()) {
          text.push_back(' ');
          text.append(part);
        }
      return text;
    }
  }
  return {};
}

std::string ReviewLineText(const StatementEntry& entry, const PlannedLine& line,
                           const Register& reg) {
  std::string text = entry.Date ? IsoDateText(*entry.Date) : entry.DateText;
  const auto part = [&](const std::string& piece) {
    text.append("  ");
    text.append(piece);
  };
  if (!entry.Number.empty()) part(entry.Number);
  if (!entry.Description.empty()) part(entry.Description);
  // A Problem can leave Cents rounded or zero, so no amount is shown beside one.
  if (entry.Problem.empty()) {
    text.append(entry.IsDeposit ? "  " : "  -");
    text.append(CentsText(entry.Cents));
  }
  part(ActionText(line, reg));
  return text;
}

}  // namespace penwick
