// Statements written by tools no one here wrote: ofxstatement's OFX from a
// bank's ISO 20022 (camt.053) statement, and libofx's ofx2qif's QIF of the
// OFX fixture. Both tools are run here on files made by hand.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Fixtures.h"
#include "exchange/ImportPlan.h"
#include "exchange/OfxImport.h"
#include "exchange/StatementReaders.h"
#include "storage/TempFolder.h"

namespace penwick {
namespace {

using fixtures::FixturePath;
using fixtures::FixtureRegister;
using fixtures::ReadFixture;

class ThirdPartyFiles : public fixtures::InTimeZone {
 protected:
  // Runs `command` in the temporary folder with it as HOME (ofxstatement keeps
  // its settings there); true when it exits with 0.
  bool Run(const std::string& command) {
    const std::string line =
        "cd '" + folder_.Path() + "' && HOME='" + folder_.Path() + "' " + command;
    return std::system(line.c_str()) == 0;
  }
  fixtures::TempFolder folder_;
};

TEST_F(ThirdPartyFiles, OfxstatementsStatementIsImported) {
  ASSERT_TRUE(Run("ofxstatement convert -t iso20022 '" + FixturePath("camt053.xml") +
                  "' converted.ofx >/dev/null 2>&1"));
  const Result<StatementFile> read =
      ReadOfxStatement(fixtures::ReadWholeFile(folder_.Path() + "/converted.ofx"));
  ASSERT_TRUE(read.Ok()) << read.Error();
  ASSERT_EQ(read.Value().First.Entries.size(), 2u);
  EXPECT_TRUE(read.Value().First.Entries[0].IsDeposit);
  EXPECT_EQ(read.Value().First.Entries[0].Cents, 4500);
  EXPECT_EQ(read.Value().First.Entries[0].Description, "Neighbour");
  EXPECT_EQ(read.Value().First.Entries[1].Date, (CivilDate{2024, 3, 20}));

  const ImportPlan plan = PlanImport(FixtureRegister("before_statement.pwk"), read.Value().First);
  EXPECT_EQ(SummaryText(plan.Summary), "Added 2, matched 0 (0 marked cleared), refused 0");
  EXPECT_EQ(plan.After.Row(6).Description, "Hardware Store");
  EXPECT_TRUE(plan.After.Row(6).Cleared);
  EXPECT_EQ(plan.After.Row(6).Balance, "1438.00");
}

// ofx2qif writes dates day first (5/3/2024): the file's own dates tell.
TEST_F(ThirdPartyFiles, Ofx2qifsQifMatchesTheStatementItCameFrom) {
  ASSERT_TRUE(Run("ofx2qif '" + FixturePath("statement.ofx") + "' > converted.qif 2>/dev/null"));
  const Result<StatementFile> qif =
      ReadQifStatement(fixtures::ReadWholeFile(folder_.Path() + "/converted.qif"));
  ASSERT_TRUE(qif.Ok()) << qif.Error();
  const Result<StatementFile> ofx = ReadOfxStatement(ReadFixture("statement.ofx"));
  ASSERT_TRUE(ofx.Ok()) << ofx.Error();
  ASSERT_EQ(qif.Value().First.Entries.size(), ofx.Value().First.Entries.size());
  for (std::size_t i = 0; i < qif.Value().First.Entries.size(); ++i) {
    SCOPED_TRACE(i);
    const StatementEntry& a = qif.Value().First.Entries[i];
    const StatementEntry& b = ofx.Value().First.Entries[i];
    EXPECT_EQ(a.Date, b.Date);
    EXPECT_EQ(a.IsDeposit, b.IsDeposit);
    EXPECT_EQ(a.Cents, b.Cents);
    EXPECT_EQ(a.Number, b.Number);
    EXPECT_EQ(a.Description, b.Description);
  }
  // Not a bank's statement: the matched checks keep their marks.
  const ImportPlan plan = PlanImport(FixtureRegister("before_statement.pwk"), qif.Value().First);
  // Check 102's autopay line carries no number: it is not that check.
  EXPECT_EQ(plan.Summary.Matched, 2);
  EXPECT_EQ(plan.Summary.MarkedCleared, 0);
  EXPECT_EQ(plan.Summary.Added, 4);  // the interest of 0.00 too
}

}  // namespace
}  // namespace penwick
