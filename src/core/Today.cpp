/*
 * Sets a date's numeric parts and their two-digit texts together, so both forms describe the same
 * day.
 */
#include "Today.h"

#include "Ascii.h"

namespace penwick {

TodayTexts GetToday(CivilDate date) {
  TodayTexts today;
  today.Month = date.Month;
  today.Day = date.Day;
  today.Year = date.Year;
  today.MonthText = TwoDigitText(date.Month);
  today.DayText = TwoDigitText(date.Day);
  today.YearText = TwoDigitText(date.Year);
  return today;
}

}  // namespace penwick
