/*
 * Sends statements and failures through EncodeStatementRead and DecodeStatementRead and checks
 * that they come out as they went in. The encoded text passes between two processes, so the tests
 * also cut it short and lengthen it. The decoder has to tell a complete message from a broken one
 * and must not return part of a statement.
 */
#include "exchange/StatementWire.h"

#include <gtest/gtest.h>

namespace penwick {
namespace {

StatementEntry Entry(const char* description, const char* memo) {
  StatementEntry entry;
  entry.DateText = "03/05/2024";
  entry.Date = CivilDate{2024, 3, 5};
  entry.Cents = 1250;
  entry.Number = "101";
  entry.Description = description;
  entry.Memo = memo;
  entry.Cleared = true;
  entry.BankId = "2024030501";
  return entry;
}

// Compares field by field, so a field added to StatementEntry has to be added here too, or its
// loss on the way goes unnoticed.
bool SameEntry(const StatementEntry& a, const StatementEntry& b) {
  return a.DateText == b.DateText && a.Date == b.Date && a.IsDeposit == b.IsDeposit &&
         a.Cents == b.Cents && a.Number == b.Number && a.Description == b.Description &&
         a.Memo == b.Memo && a.Cleared == b.Cleared && a.Problem == b.Problem &&
         a.BankId == b.BankId;
}

// What the reading process gives is what the window's process takes, field by field.
TEST(StatementWire, AFileOfSeveralAccountsComesBackWhole) {
  StatementFile file;
  file.First.FromBank = true;
  file.First.AccountKind = "checking";
  file.First.AccountId = "1234";
  // The memo holds a line break, a digit and a colon, which must come back as text and not be
  // taken for the structure of the message.
  file.First.Entries = {Entry("Grocer", "weekly: milk\n4:00"), Entry("", "")};
  file.First.Entries[1].IsDeposit = true;
  // No date has to come back as no date, not as some default day.
  file.First.Entries[1].Date.reset();
  file.First.Entries[1].Problem = "the amount \"x\" cannot be read";
  Statement card;
  card.AccountKind = "credit card";
  card.Entries = {Entry("Caf\xC3\xA9", "")};
  file.Accounts = {file.First, card};

  const Result<StatementFile> back = DecodeStatementRead(EncodeStatementRead(file));
  ASSERT_TRUE(back.Ok()) << back.Error();
  ASSERT_EQ(back.Value().Accounts.size(), 2u);
  const Statement* sent[] = {&file.First, &file.Accounts[0], &file.Accounts[1]};
  const Statement* got[] = {&back.Value().First, &back.Value().Accounts[0],
                            &back.Value().Accounts[1]};
  for (std::size_t s = 0; s < std::size(sent); ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(got[s]->FromBank, sent[s]->FromBank);
    EXPECT_EQ(got[s]->AccountKind, sent[s]->AccountKind);
    EXPECT_EQ(got[s]->AccountId, sent[s]->AccountId);
    ASSERT_EQ(got[s]->Entries.size(), sent[s]->Entries.size());
    for (std::size_t e = 0; e < sent[s]->Entries.size(); ++e)
      EXPECT_TRUE(SameEntry(got[s]->Entries[e], sent[s]->Entries[e])) << "entry " << e;
  }
}

TEST(StatementWire, AFailureKeepsItsCodeAndACutReadingSaysSo) {
  const Result<StatementFile> failed = DecodeStatementRead(
      EncodeStatementRead(Failure{"The first line names its columns.", kColumnsUnknownCode}));
  ASSERT_FALSE(failed.Ok());
  EXPECT_EQ(failed.Error(), "The first line names its columns.");
  EXPECT_TRUE(failed.FailedWith(kColumnsUnknownCode));

  StatementFile file;
  file.First.Entries = {Entry("Grocer", "")};
  const std::string whole = EncodeStatementRead(file);
  // The cuts leave nothing at all, one byte, half, and all but the last byte; the last is the
  // hardest to notice.
  for (const std::size_t cut :
       {std::size_t{0}, std::size_t{1}, whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    const Result<StatementFile> read = DecodeStatementRead(whole.substr(0, cut));
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error(), "The reading of the file ended before it was done.");
    EXPECT_EQ(read.ErrorCode(), 0);
  }
  // Bytes after a complete message are refused as well.
  EXPECT_FALSE(DecodeStatementRead(whole + "1:x").Ok());
}

}  // namespace
}  // namespace penwick
