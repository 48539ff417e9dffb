/*
 * Supplies the choices of the report's date lists and turns a month name into digits. The year
 * list is gathered from the register, so rows outside the fixed years can be reached too.
 */
#include "ReportRange.h"

#include <algorithm>

#include "core/Ascii.h"
#include "core/FixedText.h"
#include "core/Register.h"

namespace penwick {

void MonthToDigits(std::string_view name, char& tens, char& ones) {
  tens = '0';
  for (std::size_t i = 0; i < kReportMonths.size(); ++i) {
    if (name != kReportMonths[i]) continue;
    // The index counts from 0: "Oct" is at 9, so 10 gives '1' and '0'.
    const std::string digits = TwoDigitText(static_cast<int>(i) + 1);
    tens = digits[0];
    ones = digits[1];
    return;
  }
}

std::vector<std::string> ReportDayItems() {
  std::vector<std::string> days;
  for (int day = 1; day <= 31; ++day) days.push_back(TwoDigitText(day));
  return days;
}

namespace {

void AddOnce(std::vector<std::string>& items, std::string item) {
  if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(std::move(item));
}

}  // namespace

std::vector<std::string> ReportYearItems(const Register& reg, std::string_view todayYear) {
  std::vector<std::string> years = {"91", "92", "93", "94"};
  AddOnce(years, std::string(todayYear));
  for (int i = 1; i <= kRowSlots; ++i) {
    const RegisterRow& row = reg.Row(i);
    if (!row.InUse) continue;
    const std::string_view date = row.Date;
    // Characters 7 and 8 are found by character, not byte: "03/15/95" gives bytes 6 and 7, "95",
    // while a date too short gives fewer than two and is skipped.
    const std::size_t from = Utf8PrefixBytes(date, 6);
    const std::string_view year = date.substr(from, Utf8PrefixBytes(date, 8) - from);
    if (year.size() != 2 || !IsAsciiDigit(year[0]) || !IsAsciiDigit(year[1])) continue;
    AddOnce(years, std::string(year));
  }
  return years;
}

}  // namespace penwick
