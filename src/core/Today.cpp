#include "Today.h"

namespace penwick {

namespace {

// Two digits, tens first; anything out of range is taken modulo 100 so the
// text is always exactly two digits.
std::string TwoDigits(int value) {
  const int v = ((value % 100) + 100) % 100;
  return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

}  // namespace

TodayTexts GetToday(CivilDate date) {
  TodayTexts today;
  today.Month = date.Month;
  today.Day = date.Day;
  today.Year = date.Year;
  today.MonthText = TwoDigits(date.Month);
  today.DayText = TwoDigits(date.Day);
  today.YearText = TwoDigits(date.Year);
  return today;
}

}  // namespace penwick
