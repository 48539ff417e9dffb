/*
 * Checks that GetToday passes the year, month and day numbers through unchanged and also gives
 * each as a zero-padded two-digit text, joined by DateText as month/day/year.
 */
#include "core/Today.h"

#include <gtest/gtest.h>

namespace penwick {
namespace {

TEST(GetToday, GivesTwoDigitTextsOfTheDate) {
  struct Case {
    CivilDate Date;
    const char* Month;
    const char* Day;
    const char* Year;
    const char* DateText;
  };
  // Only the year's text drops the century: 2000 must give "00", while today.Year stays 2000.
  const Case cases[] = {
      {{2005, 3, 9}, "03", "09", "05", "03/09/05"},
      {{1999, 12, 31}, "12", "31", "99", "12/31/99"},
      {{1991, 7, 4}, "07", "04", "91", "07/04/91"},
      {{2000, 1, 1}, "01", "01", "00", "01/01/00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.DateText);
    const TodayTexts today = GetToday(c.Date);
    EXPECT_EQ(today.Year, c.Date.Year);
    EXPECT_EQ(today.Month, c.Date.Month);
    EXPECT_EQ(today.Day, c.Date.Day);
    EXPECT_EQ(today.MonthText, c.Month);
    EXPECT_EQ(today.DayText, c.Day);
    EXPECT_EQ(today.YearText, c.Year);
    EXPECT_EQ(today.DateText(), c.DateText);
  }
}

}  // namespace
}  // namespace penwick
