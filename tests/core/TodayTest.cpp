/*
 * Checks that GetToday keeps the numbers of a given date and also gives them as two-digit texts,
 * joined by DateText as month/day/year.
 */
#include "core/Today.h"

#include <gtest/gtest.h>

namespace penwick {
namespace {

TEST(GetToday, GivesTwoDigitTextsOfTheDate) {
  struct Case {
    CivilDate date;
    const char* month;
    const char* day;
    const char* year;
    const char* dateText;
  };
  // The cases cover padding with a zero and the cut to two year digits: 2005 gives "05" and 2000
  // gives "00".
  const Case cases[] = {
      {{2005, 3, 9}, "03", "09", "05", "03/09/05"},
      {{1999, 12, 31}, "12", "31", "99", "12/31/99"},
      {{1991, 7, 4}, "07", "04", "91", "07/04/91"},
      {{2000, 1, 1}, "01", "01", "00", "01/01/00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dateText);
    const TodayTexts today = GetToday(c.date);
    EXPECT_EQ(today.Year, c.date.Year);
    EXPECT_EQ(today.Month, c.date.Month);
    EXPECT_EQ(today.Day, c.date.Day);
    EXPECT_EQ(today.MonthText, c.month);
    EXPECT_EQ(today.DayText, c.day);
    EXPECT_EQ(today.YearText, c.year);
    EXPECT_EQ(today.DateText(), c.dateText);
  }
}

}  // namespace
}  // namespace penwick
