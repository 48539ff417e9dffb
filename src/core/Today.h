#pragma once
// Today's date as the register's rows carry it, read through a clock that
// tests can set.

#include <string>

namespace penwick {

struct CivilDate {
  int Year = 1991;  // full year
  int Month = 1;    // 1..12
  int Day = 1;      // 1..31
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CivilDate Today() const = 0;
};

// The local date of the system.
class SystemClock final : public Clock {
 public:
  CivilDate Today() const override;
};

// Always the date it was given.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(CivilDate date) : date_(date) {}
  CivilDate Today() const override { return date_; }

 private:
  CivilDate date_;
};

struct TodayTexts {
  int Month = 0, Day = 0, Year = 0;          // Year is the full year
  std::string MonthText, DayText, YearText;  // two digits each; YearText is the year modulo 100
  // MonthText/DayText/YearText, the 8-character MM/DD/YY of a new row.
  std::string DateText() const { return MonthText + "/" + DayText + "/" + YearText; }
};

TodayTexts GetToday(const Clock& clock);

}  // namespace penwick
