/*
 * Checks two things the import review rests on: how NextAction turns a planned line from one
 * action to the next, and how bank ids remembered for a register's path change what ProposeLines
 * and PlanImport make of a statement. The ids are written below XDG_STATE_HOME, so the test points
 * that at a temporary folder before its first call. RememberBankIds stores them, RememberedBankIds
 * reads them back, and the set from Known is handed on to the planning calls.
 */
#include "exchange/ImportReview.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Balances.h"
#include "core/Rows.h"
#include "storage/BankIds.h"
#include "storage/PrivateFiles.h"
#include "storage/TempFolder.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::OpenRegister;

TEST(ImportReview, EachActionTurnsToTheNextAndBack) {
  PlannedLine add;
  PlannedLine match;
  match.Action = LineAction::Match;
  // Row is the row in use now, while MatchRow keeps the matched one, so that turning back to Match
  // can restore it.
  match.Row = match.MatchRow = 2;
  PlannedLine before;
  before.Action = LineAction::Before;
  before.ImportedBefore = true;
  PlannedLine refused;
  refused.Action = LineAction::Refused;
  struct Case {
    const char* What;
    PlannedLine Start;
    std::vector<LineAction> Turns;
  };
  // Turns lists the action after each call, and each call starts from the line the last one gave.
  // The match goes through rows 0, 0 and back to 2; the refused line stays refused.
  const Case cases[] = {
      {"add", add, {LineAction::Skip, LineAction::Add}},
      {"match", match, {LineAction::Skip, LineAction::Add, LineAction::Match}},
      {"imported before", before, {LineAction::Add, LineAction::Before}},
      {"refused", refused, {LineAction::Refused}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    PlannedLine line = c.Start;
    for (const LineAction turn : c.Turns) {
      line = NextAction(line);
      EXPECT_EQ(line.Action, turn);
      EXPECT_EQ(line.Row, turn == LineAction::Match ? c.Start.MatchRow : 0);
    }
  }
}

// The bank ids an import took stay with the register's path: after the row
// was edited or deleted the line is imported before, not added again.
TEST(ImportMemory, BankIdsOutliveTheRowsTheyBecame) {
  const fixtures::TempFolder state;
  ::setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
  Register reg = OpenRegister("100.00", "03/01/24");
  reg.AppendRow(CheckRow("10.00", "", "Shop"));
  reg.Row(2).Date = "03/05/24";
  ASSERT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  StatementEntry entry;
  entry.Date = CivilDate{2024, 3, 5};
  entry.DateText = "2024-03-05";
  entry.Cents = 1000;
  entry.BankId = "FIT-1";
  const Statement statement{true, {entry}, "checking", "1"};
  // The id is stored with the fingerprint of the row it became, which CarryBankIds later compares
  // with the rows of the next register.
  ASSERT_TRUE(RememberBankIds("/home/u/a.pwk", {{"FIT-1", RowFingerprint(reg.Row(2))}}));
  const std::set<std::string> known = RememberedBankIds("/home/u/a.pwk").Known();
  EXPECT_EQ(known, (std::set<std::string>{"FIT-1"}));
  EXPECT_TRUE(RememberedBankIds("/home/u/b.pwk").Known().empty());

  // A row that still matches wins over a remembered id.
  EXPECT_EQ(ProposeLines(reg, statement, known).at(0).Action, LineAction::Match);
  Register edited = reg;
  // 11.00 no longer equals the line's 1000 cents, so no row matches and the remembered id decides.
  edited.Row(2).CheckAmount = "11.00";
  EXPECT_EQ(ProposeLines(edited, statement, known).at(0).Action, LineAction::Before);
  Register deleted = reg;
  deleted.DeleteRow(2);
  EXPECT_EQ(ProposeLines(deleted, statement, known).at(0).Action, LineAction::Before);
  // A line imported before counts as skipped, not as refused.
  EXPECT_EQ(SummaryCounts(PlanImport(deleted, statement, known).Summary),
            "Added 0, matched 0 (0 marked cleared), refused 0, skipped 1");

  // The next register takes the ids of the rows it carries.
  ASSERT_TRUE(RememberBankIds("/home/u/a.pwk", {{"FIT-2", "03/09/24|7|1.00|c"}}));
  // FIT-2 was added beside FIT-1, but its fingerprint fits no row of reg, so it stays behind. The
  // edit and the deletion were made on copies, so row 2 still carries FIT-1.
  ASSERT_TRUE(CarryBankIds("/home/u/a.pwk", "/home/u/next.pwk", reg));
  EXPECT_EQ(RememberedBankIds("/home/u/next.pwk").Known(), (std::set<std::string>{"FIT-1"}));

  struct stat info {};
  ASSERT_EQ(::stat((state.Path() + "/penwick/bank-ids").c_str(), &info), 0);
  // The folder is open to its owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ::unsetenv("XDG_STATE_HOME");
}

}  // namespace
}  // namespace penwick
