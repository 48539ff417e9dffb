#include "core/Register.h"

#include <gtest/gtest.h>

#include <string>

#include "Rows.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::OpenRegister;

// Blank texts are spaces to the full width of the field, not empty strings: 4 for the number, 8
// for the date, 40 for the description and 7 for each amount.
void ExpectBlank(const RegisterRow& row) {
  EXPECT_FALSE(row.InUse);
  EXPECT_FALSE(row.IsDeposit);
  EXPECT_FALSE(row.Cleared);
  EXPECT_EQ(row.Number, "    ");
  EXPECT_EQ(row.Date, "        ");
  EXPECT_EQ(row.Description, std::string(40, ' '));
  EXPECT_EQ(row.CheckAmount, "       ");
  EXPECT_EQ(row.DepositAmount, "       ");
  EXPECT_EQ(row.Balance, "       ");
}

TEST(Register, StartsEmptyWithTwoHundredBlankRows) {
  const Register reg;
  EXPECT_EQ(reg.RowCount(), 0);
  EXPECT_FALSE(reg.RegisterOpen());
  for (int i = 1; i <= kRowSlots; ++i) {
    SCOPED_TRACE(i);
    ExpectBlank(reg.Row(i));
  }
}

TEST(Register, ClearRowsBlanksEveryRowAndKeepsCountAndOpenFlag) {
  Register reg = OpenRegister("100.00");
  // Row 200 lies far beyond the one row in use, so clearing only the counted rows would leave this
  // text behind.
  reg.Row(200).Description = "stray";
  reg.ClearRows();
  for (int i = 1; i <= kRowSlots; ++i) ExpectBlank(reg.Row(i));
  EXPECT_EQ(reg.RowCount(), 1);
  EXPECT_TRUE(reg.RegisterOpen());
}

// The release build's clamp of a count that reached it all the same.
TEST(Register, SetRowCountStaysWithinTheTable) {
#ifdef PENWICK_ASSERTIONS
  GTEST_SKIP() << "built with PENWICK_ASSERTIONS: a count outside 0..199 stops the test "
                  "(RegisterDeathTest)";
#endif
  const std::pair<int, int> cases[] = {{-32768, 0}, {-1, 0},    {0, 0},      {1, 1},
                                       {199, 199},  {200, 199}, {32767, 199}};
  for (const auto& [given, kept] : cases) {
    Register reg;
    reg.SetRowCount(given);
    EXPECT_EQ(reg.RowCount(), kept) << "given " << given;
  }
}

TEST(Register, AppendsUpTo199RowsAndRow200StaysBlank) {
  Register reg = OpenRegister("100.00");
  // Starts at 2 because OpenRegister has already filled row 1. AppendRow returns the number of the
  // row it filled, or 0 when the table is full.
  for (int i = 2; i <= kMaxRows; ++i) {
    ASSERT_FALSE(reg.Full());
    ASSERT_EQ(reg.AppendRow(CheckRow("1.00", std::to_string(i))), i);
  }
  EXPECT_TRUE(reg.Full());
  const Register full = reg;
  EXPECT_EQ(reg.AppendRow(CheckRow("1.00", "999")), 0);
  EXPECT_EQ(reg, full);
  EXPECT_EQ(reg.RowCount(), 199);
  ExpectBlank(reg.Row(200));
}

// Rows 1..n numbered "1".."n" (row 1 is the opening row, numbered too so
// that every row can be told apart).
Register NumberedRegister(int n) {
  Register reg = OpenRegister("100.00");
  reg.Row(1).Number = "1";
  for (int i = 2; i <= n; ++i) reg.AppendRow(CheckRow("1.00", std::to_string(i)));
  return reg;
}

TEST(Register, DeleteRowClosesTheGap) {
  struct Case {
    int Rows;
    int Deleted;
  };
  const Case cases[] = {{5, 2}, {5, 3}, {5, 5}, {199, 2}, {199, 100}, {199, 199}};
  for (const Case& c : cases) {
    SCOPED_TRACE("delete " + std::to_string(c.Deleted) + " of " + std::to_string(c.Rows));
    Register reg = NumberedRegister(c.Rows);
    reg.DeleteRow(c.Deleted);
    ASSERT_EQ(reg.RowCount(), c.Rows - 1);
    int expected = 1;
    for (int i = 1; i <= c.Rows - 1; ++i, ++expected) {
      if (expected == c.Deleted) ++expected;
      EXPECT_TRUE(reg.Row(i).InUse) << "row " << i;
      EXPECT_EQ(reg.Row(i).Number, std::to_string(expected)) << "row " << i;
    }
    for (int i = c.Rows; i <= kRowSlots; ++i) ExpectBlank(reg.Row(i));
  }
}

TEST(Register, DeleteRowOutsideTheRowsInUseKeepsTheCount) {
  Register reg = NumberedRegister(5);
  const Register before = reg;
  reg.DeleteRow(0);
  reg.DeleteRow(201);
  reg.DeleteRow(-7);
  EXPECT_EQ(reg, before);

  reg.DeleteRow(6);  // a blank row after the last one in use
  EXPECT_EQ(reg.RowCount(), 5);
  EXPECT_EQ(reg, before);
}

// No caller asks for a row outside 1..200: in a build with the assertions
// the first that does stops there, naming the breach.
TEST(RegisterDeathTest, IndexOutsideTheTableStopsATestBuild) {
#ifndef PENWICK_ASSERTIONS
  GTEST_SKIP() << "built without PENWICK_ASSERTIONS: the release build gives such an index "
                  "the scratch row instead (the next test)";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Register reg = NumberedRegister(3);
  const Register& view = reg;
  EXPECT_DEATH(reg.Row(201).Number = "HACK", "assertion failed: ValidIndex\\(index\\)");
  EXPECT_DEATH(reg.Row(0), "assertion failed: ValidIndex\\(index\\)");
  EXPECT_DEATH(static_cast<void>(view.Row(201)), "assertion failed: ValidIndex\\(index\\)");
  EXPECT_DEATH(reg.SetRowCount(200), "assertion failed: count >= 0 && count <= kMaxRows");
  EXPECT_DEATH(reg.SetRowCount(-1), "assertion failed: count >= 0 && count <= kMaxRows");
  // The edges of the table are rows, and the edges of the count are counts.
  reg.Row(200).Number = "200";
  reg.SetRowCount(199);
  reg.SetRowCount(0);
  EXPECT_EQ(view.Row(200).Number, "200");
#endif
}

// What the release build does with an index that reached it all the same.
TEST(Register, IndexOutsideTheTableReachesNoRow) {
#ifdef PENWICK_ASSERTIONS
  GTEST_SKIP() << "built with PENWICK_ASSERTIONS: such an index stops the test (the test before)";
#endif
  Register reg = NumberedRegister(3);
  const Register before = reg;
  for (const int index : {0, -1, 201, 32767, -32768}) {
    reg.Row(index).Number = "HACK";
    reg.Row(index).InUse = true;
  }
  EXPECT_EQ(reg, before);
  // A stray write does not show through a later stray read.
  reg.Row(0).Description = "left behind";
  ExpectBlank(reg.Row(201));
  const Register& view = reg;
  ExpectBlank(view.Row(0));
  ExpectBlank(view.Row(201));
}

TEST(Register, EqualityComparesRowsCountAndOpenFlag) {
  const Register base = NumberedRegister(3);
  Register other = base;
  EXPECT_EQ(other, base);
  // Row 200 is not in use, yet a difference there still makes the registers unequal.
  other.Row(200).Cleared = true;
  EXPECT_NE(other, base);
  other = base;
  other.SetRowCount(2);
  EXPECT_NE(other, base);
  other = base;
  other.SetRegisterOpen(false);
  EXPECT_NE(other, base);
}

}  // namespace
}  // namespace penwick
