#include "exchange/OfxImport.h"

#include <gtest/gtest.h>

#include "Fixtures.h"

namespace penwick {
namespace {

using fixtures::ReadFixture;

// The fixtures' times are noon: the same calendar day in every zone within
// twelve hours of theirs.
class OfxImport : public fixtures::InTimeZone {
 protected:
  OfxImport() : InTimeZone("America/New_York") {}
};

TEST_F(OfxImport, ReadsEveryTransactionOfAStatement) {
  const Result<Statement> read = ReadOfxStatement(ReadFixture("statement.ofx"));
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_TRUE(read.Value().FromBank);
  const auto& e = read.Value().Entries;
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[0].Date, (CivilDate{2024, 3, 12}));
  EXPECT_EQ(e[0].DateText, "2024-03-12");
  EXPECT_FALSE(e[0].IsDeposit);
  EXPECT_EQ(e[0].Cents, 4500);
  EXPECT_EQ(e[0].Number, "103");
  EXPECT_EQ(e[0].Description, "Hardware");
  EXPECT_TRUE(e[0].Cleared);
  EXPECT_TRUE(e[3].IsDeposit);
  EXPECT_EQ(e[3].Cents, 50000);
  EXPECT_EQ(e[3].Number, "");
  EXPECT_EQ(e[4].Description, "Coffee & Cake");
  EXPECT_EQ(e[5].Cents, 1200000);
  EXPECT_TRUE(e[5].Problem.empty());
  EXPECT_EQ(e[6].Problem, "the amount is 0 or cannot be read");
}

TEST_F(OfxImport, ReadsTheXmlFormWithItsCharacters) {
  const Result<Statement> read = ReadOfxStatement(ReadFixture("statement2.qfx"));
  ASSERT_TRUE(read.Ok()) << read.Error();
  const auto& e = read.Value().Entries;
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].Description, "Caf\xC3\xA9 Cr\xC3\xA8me");
  EXPECT_EQ(e[0].Cents, 325);
  EXPECT_EQ(e[1].Description, "THE NORTHERN COUNTIES HARDWARE AND GARDEN SUPPLY");
  EXPECT_EQ(e[2].Description, "Branch deposit");  // the memo, with no name
  EXPECT_EQ(e[2].Date, (CivilDate{2024, 4, 5}));
}

TEST_F(OfxImport, AFileThatIsNotAWholeStatementSaysWhy) {
  std::string noStatement = ReadFixture("statement.ofx");
  noStatement.replace(noStatement.find("<BANKMSGSRSV1>"),
                      noStatement.find("</BANKMSGSRSV1>") + 15 - noStatement.find("<BANKMSGSRSV1>"),
                      "");
  struct Case {
    const char* name;
    std::string content;
    const char* error;
  };
  const Case cases[] = {
      {"cut short", ReadFixture("cut.ofx"),
       "The file ends before its statement does (there is no </OFX> at its end)."},
      {"a date that is no date", ReadFixture("baddate.ofx"),
       "A date in the statement cannot be read ("},
      {"CSV", "Date,Amount\n2024-01-01,5.00\n", "The file is not an OFX or QFX file."},
      {"empty", "", "The file is not an OFX or QFX file."},
      {"no statement", noStatement, "The file holds no bank statement."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<Statement> read = ReadOfxStatement(c.content);
    EXPECT_FALSE(read.Ok());
    EXPECT_TRUE(read.Error().starts_with(c.error)) << read.Error();
  }
}

}  // namespace
}  // namespace penwick
