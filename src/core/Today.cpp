#include "Today.h"

#include <ctime>

namespace penwick {

CivilDate SystemClock::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    return CivilDate{};
  }
  return CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

namespace {

// Two digits, tens first; anything out of range is taken modulo 100 so the
// text is always exactly two digits.
std::string TwoDigits(int value) {
  const int v = ((value % 100) + 100) % 100;
  return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

}  // namespace

TodayTexts GetToday(const Clock& clock) {
  const CivilDate date = clock.Today();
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
