#pragma once
// What an import does to the register, worked out without touching it. It
// goes in two steps: ProposeLines says what becomes of each statement line
// (added, matched to a row, imported before, refused), the user may change
// that in the review, and ApplyLines makes the register as it is afterwards
// with the summary. It shows nothing: the command puts the register in the
// window and shows the summary.

#include <set>
#include <string>
#include <vector>

#include "Statement.h"
#include "StatementMatching.h"
#include "core/Register.h"

namespace penwick {

enum class LineAction {
  Add,      // becomes a new row
  Match,    // is the row `Row` already (a statement's check gets the cleared mark)
  Skip,     // left out by the user
  Before,   // its bank id was imported into this register before: left out
  Refused,  // cannot become a row: `Reason`
};

struct PlannedLine {
  LineAction Action = LineAction::Add;
  int Row = 0;                  // the matched row while Action is Match
  int MatchRow = 0;             // the row the matching found, kept while the user chooses otherwise
  std::string Reason;           // why it is refused
  bool ImportedBefore = false;  // its bank id is among those taken into this register
};

struct ImportSummary {
  int Added = 0;
  int Matched = 0;
  int MarkedCleared = 0;  // matched checks that got the cleared mark now
  int Refused = 0;
  int Skipped = 0;  // Skip and Before lines
  int DescriptionsCut = 0;
  std::vector<std::string> RefusedLines;  // one a refused transaction: what it is and why
};

struct ImportPlan {
  Register After;
  ImportSummary Summary;
  std::vector<int> RowOfLine;         // the row each line became or matched, 0 for none
  std::vector<std::string> Refusals;  // why each line was refused; empty for one that was not
};

// The proposal for each line, in the file's order: matched by BestPairing;
// else Before when its bank id is in `knownIds`; else refused whole when its
// amount is over 9999.99, its check number has more than 4 digits, its date
// is no real date or outside 1969-2068; else added.
[[nodiscard]] std::vector<PlannedLine> ProposeLines(const Register& reg, const Statement& statement,
                                                    const std::set<std::string>& knownIds = {});

// The register after the lines' actions. Matched checks of a bank's
// statement get the cleared mark. Add lines go in at the end in date order
// as Add Check and Add Deposit add rows: deposits numbered "XXX", described
// "Deposit" when the file gives no description, and cleared; checks cleared
// when they come from a bank's statement or the file marks them;
// descriptions cut at 40 characters. An Add line is refused after all when
// the register has no room left or its running balance would not fit; the
// rest still go in.
[[nodiscard]] ImportPlan ApplyLines(const Register& reg, const Statement& statement,
                                    const std::vector<PlannedLine>& lines);

// ApplyLines over ProposeLines: the import without a review.
[[nodiscard]] ImportPlan PlanImport(const Register& reg, const Statement& statement,
                                    const std::set<std::string>& knownIds = {});

// The summary's first line: "Added N, matched M (K marked cleared), refused
// R", and ", skipped S" when S lines were skipped.
[[nodiscard]] std::string SummaryCounts(const ImportSummary& summary);
// The first line, then each refused line (the first `refusedShown` of them,
// each cut to kSummaryLineLength characters, then "and N more refused"),
// then a line for descriptions that were cut, CR LF between lines.
[[nodiscard]] std::string SummaryText(const ImportSummary& summary,
                                      std::size_t refusedShown = static_cast<std::size_t>(-1));
inline constexpr std::size_t kSummaryRefusedLines = 10;
inline constexpr std::size_t kSummaryLineLength = 90;

// "2024-03-13 -12000.00 Used car": a line as the summary and the review name it.
[[nodiscard]] std::string LineText(const StatementEntry& entry);

}  // namespace penwick
