#include "edit/FindRow.h"

#include <gtest/gtest.h>

#include "core/Register.h"

namespace penwick {
namespace {

RegisterRow check(const char* number, const char* description, const char* amount,
                  const char* balance) {
  RegisterRow row;
  row.InUse = true;
  row.Number = number;
  row.Date = "07/04/91";
  row.Description = description;
  row.CheckAmount = amount;
  row.Balance = balance;
  return row;
}

TEST(FindRow, LooksAtEveryTextOfARowRegardlessOfCase) {
  RegisterRow row = check("101", "Café Müller", "12.50  ", "-87.50 ");
  row.DepositAmount = "3.00";
  struct Case {
    const char* text;
    bool found;
  };
  const Case cases[] = {
      {"101", true},  {"07/04", true}, {"café", true},  {"MÜLLER", true}, {"12.50", true},
      {"3.00", true}, {"-87", true},   {"Cafe", false}, {"102", false},   {"12.50 x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(RowContains(row, c.text), c.found) << c.text;
}

TEST(FindRow, GoesOnAfterTheRowToTheLastThenFromRowOne) {
  Register reg;
  reg.AppendRow(check("XXX", "Opening Ballance", "", "100.00"));
  reg.AppendRow(check("102", "Grocer", "1.00", "99.00"));
  reg.AppendRow(check("103", "Garage", "1.00", "98.00"));
  reg.AppendRow(check("104", "Grocer", "1.00", "97.00"));
  // Row 5 is not in use, though it holds the text.
  reg.Row(5) = check("105", "Grocer", "1.00", "96.00");
  reg.Row(5).InUse = false;
  struct Case {
    int after;
    int found;
  };
  const Case cases[] = {{0, 2}, {1, 2}, {2, 4}, {4, 2}, {150, 2}};
  for (const Case& c : cases) EXPECT_EQ(FindRow(reg, "grocer", c.after), c.found) << c.after;
  // The row it starts after is looked at last.
  EXPECT_EQ(FindRow(reg, "Garage", 3), 3);
  EXPECT_EQ(FindRow(reg, "Nobody", 1), 0);
  EXPECT_EQ(FindRow(Register(), "Grocer", 0), 0);
}

}  // namespace
}  // namespace penwick
