/*
 * Checks the text search over a register: RowContains decides whether one row holds a text, and
 * FindRow walks the rows in use, wrapping past the last, to give a matching row's number or 0.
 */
#include "edit/FindRow.h"

#include <gtest/gtest.h>

#include "core/Register.h"
#include "core/Rows.h"

namespace penwick {
namespace {

using fixtures::CheckRow;

TEST(FindRow, LooksAtEveryTextOfARowRegardlessOfCase) {
  RegisterRow row = CheckRow("12.50  ", "101", "Café Müller");
  row.Balance = "-87.50 ";
  row.DepositAmount = "3.00";
  row.Memo = "December rent";
  struct Case {
    const char* Text;
    bool Found;
  };
  // Case is ignored beyond ASCII too ("MÜLLER" finds "Müller"), but accents count, so "Cafe"
  // misses "Café".
  const Case cases[] = {
      {"101", true},      {"07/04", true}, {"café", true},     {"MÜLLER", true}, {"12.50", true},
      {"3.00", true},     {"-87", true},   {"Cafe", false},    {"102", false},   {"12.50 x", false},
      {"DECEMBER", true}, {"rent", true},  {"January", false},
  };
  for (const Case& c : cases) EXPECT_EQ(RowContains(row, c.Text), c.Found) << c.Text;
}

TEST(FindRow, GoesOnAfterTheRowToTheLastThenFromRowOne) {
  // The opening row is row 1, so the appended rows are 2 to 4.
  Register reg = fixtures::OpenRegister("100.00");
  reg.AppendRow(CheckRow("1.00", "102", "Grocer"));
  reg.AppendRow(CheckRow("1.00", "103", "Garage"));
  reg.AppendRow(CheckRow("1.00", "104", "Grocer"));
  // Row 5 is not in use, though it holds the text.
  reg.Row(5) = CheckRow("1.00", "105", "Grocer");
  reg.Row(5).InUse = false;
  struct Case {
    int After;
    int Found;
  };
  // From row 2 the search passes Garage and stops at 4; from 4, or from 150 beyond the count, it
  // wraps to 2.
  const Case cases[] = {{0, 2}, {1, 2}, {2, 4}, {4, 2}, {150, 2}};
  for (const Case& c : cases) EXPECT_EQ(FindRow(reg, "grocer", c.After), c.Found) << c.After;
  // The row it starts after is looked at last.
  EXPECT_EQ(FindRow(reg, "Garage", 3), 3);
  EXPECT_EQ(FindRow(reg, "Nobody", 1), 0);
  EXPECT_EQ(FindRow(Register(), "Grocer", 0), 0);
}

}  // namespace
}  // namespace penwick
