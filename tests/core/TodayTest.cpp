#include "core/Today.h"

#include <gtest/gtest.h>

#include <ctime>

namespace penwick {
namespace {

TEST(GetToday, GivesTwoDigitTextsOfTheClocksDate) {
  struct Case {
    CivilDate date;
    const char* month;
    const char* day;
    const char* year;
    const char* dateText;
  };
  const Case cases[] = {
      {{2005, 3, 9}, "03", "09", "05", "03/09/05"},
      {{1999, 12, 31}, "12", "31", "99", "12/31/99"},
      {{1991, 7, 4}, "07", "04", "91", "07/04/91"},
      {{2000, 1, 1}, "01", "01", "00", "01/01/00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dateText);
    const TodayTexts today = GetToday(FixedClock(c.date));
    EXPECT_EQ(today.Year, c.date.Year);
    EXPECT_EQ(today.Month, c.date.Month);
    EXPECT_EQ(today.Day, c.date.Day);
    EXPECT_EQ(today.MonthText, c.month);
    EXPECT_EQ(today.DayText, c.day);
    EXPECT_EQ(today.YearText, c.year);
    EXPECT_EQ(today.DateText(), c.dateText);
  }
}

CivilDate LocalDateNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool SameDate(const CivilDate& a, const CivilDate& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

TEST(SystemClock, ReadsTheLocalDate) {
  const CivilDate before = LocalDateNow();
  const CivilDate today = SystemClock().Today();
  const CivilDate after = LocalDateNow();
  // Either side of midnight is right if the test straddles it.
  EXPECT_TRUE(SameDate(today, before) || SameDate(today, after))
      << today.Year << "-" << today.Month << "-" << today.Day;
}

}  // namespace
}  // namespace penwick
