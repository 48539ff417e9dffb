#pragma once
// Today's date as the register's rows carry it: its month, day and year as
// two-digit texts. Which day is today is the caller's to say.

#include <string>

#include "Calendar.h"

namespace penwick {

struct TodayTexts {
  int Month = 0, Day = 0, Year = 0;          // Year is the full year
  std::string MonthText, DayText, YearText;  // two digits each; YearText is the year modulo 100
  // MonthText/DayText/YearText, the 8-character MM/DD/YY of a new row.
  std::string DateText() const { return StoredDateText({Year, Month, Day}); }
};

// The texts of `date`, today's as the clock gives it.
TodayTexts GetToday(CivilDate date);

}  // namespace penwick
