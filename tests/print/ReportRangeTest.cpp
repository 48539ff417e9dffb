/*
 * Checks the helpers behind the report's date choice: the digits for a month name, and the day and
 * year texts on offer. The year tests fill a register with good, malformed and unused dates,
 * because the years on offer depend on the rows as well as on today's date.
 */
#include "print/ReportRange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Register.h"
#include "core/Rows.h"

namespace penwick {
namespace {

TEST(MonthToDigits, GivesTheTwoDigitsOfEachMonthName) {
  const char* const digits[] = {"01", "02", "03", "04", "05", "06",
                                "07", "08", "09", "10", "11", "12"};
  for (std::size_t i = 0; i < kReportMonths.size(); ++i) {
    SCOPED_TRACE(std::string(kReportMonths[i]));
    // Both start as a letter, so a digit that is not written shows up in the comparison.
    char tens = 'x', ones = 'x';
    MonthToDigits(kReportMonths[i], tens, ones);
    EXPECT_EQ(std::string({tens, ones}), digits[i]);
  }
}

// A name must match exactly: another case, the full name, an empty text or a trailing blank makes
// it unknown.
TEST(MonthToDigits, AnUnknownNameSetsTheTensToZeroAndLeavesTheOnes) {
  for (const char* name : {"jan", "January", "", "Oct "}) {
    SCOPED_TRACE(name);
    char tens = 'x', ones = '7';
    MonthToDigits(name, tens, ones);
    EXPECT_EQ(tens, '0');
    EXPECT_EQ(ones, '7');
  }
}

TEST(ReportDayItems, OfferOneToThirtyOneForEveryMonth) {
  const std::vector<std::string> days = ReportDayItems();
  ASSERT_EQ(days.size(), 31u);
  EXPECT_EQ(days.front(), "01");
  EXPECT_EQ(days[8], "09");
  EXPECT_EQ(days[9], "10");
  EXPECT_EQ(days.back(), "31");
}

// The order is part of the result: 91 to 94 first, then today's year, then the rows' years as they
// first appear in the register. The opening row gives 89, the first check 05, and the later 92 and
// 05 are already there.
TEST(ReportYearItems, AddTodaysYearAndTheYearsOfTheRowsInUse) {
  Register reg = fixtures::OpenRegister("100.00", "12/30/89");
  RegisterRow check = fixtures::CheckRow("1.00");
  for (const char* date : {"01/02/05", "03/04/92", "05/06/05", "1/2/3", "07/08/9x", "  /  /  "}) {
    check.Date = date;
    reg.AppendRow(check);
  }
  RegisterRow stale = fixtures::CheckRow("1.00");
  stale.Date = "01/01/77";
  stale.InUse = false;
  reg.Row(50) = stale;

  // "1/2/3" has "3" alone as characters 7-8, "07/08/9x" a letter: neither is a year.
  const std::vector<std::string> expected = {"91", "92", "93", "94", "26", "89", "05"};
  EXPECT_EQ(ReportYearItems(reg, "26"), expected);
  // Today's year among the classic ones is not offered twice.
  const std::vector<std::string> classic = {"91", "92", "93", "94", "89", "05"};
  EXPECT_EQ(ReportYearItems(reg, "92"), classic);
}

// The accented letter takes two bytes, so bytes 7 and 8 of this date are "/8", while characters 7
// and 8 are the year 88.
TEST(ReportYearItems, ReadTheYearAsCharactersNotBytes) {
  Register reg = fixtures::OpenRegister("100.00",
                                        "\xC3\xA9"
                                        "1/02/88");
  EXPECT_EQ(ReportYearItems(reg, "91"), (std::vector<std::string>{"91", "92", "93", "94", "88"}));
}

}  // namespace
}  // namespace penwick
