/*
 * Works out what a number or date field holds after a step key, from its text and a fallback the
 * caller passes in: the highest check number or today's date. Numbers are clamped to 0..9999;
 * dates are parsed, moved by NextDay and written back in stored form.
 */
#include "EntryKeys.h"

#include <algorithm>

#include "Ascii.h"

namespace penwick {
namespace {

constexpr int kLargestNumber = 9999;  // a row's number holds four characters

std::optional<int> Digits(std::string_view text) {
  if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), IsAsciiDigit))
    return std::nullopt;
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

int HighestCheckNumber(const Register& reg) {
  int highest = 0;
  for (int i = 1; i <= reg.RowCount(); ++i) {
    const RegisterRow& row = reg.Row(i);
    if (!row.InUse || row.IsDeposit) continue;
    if (const std::optional<int> number = Digits(row.Number.View()))
      highest = std::max(highest, *number);
  }
  return highest;
}

std::optional<std::string> SteppedNumber(std::string_view text, int step, int highest) {
  if (text.empty()) return std::to_string(std::min(highest + 1, kLargestNumber));
  const std::optional<int> number = Digits(text);
  if (!number) return std::nullopt;
  // Leading zeros are not kept: "0099" stepped by 1 gives "100".
  return std::to_string(std::clamp(*number + step, 0, kLargestNumber));
}

CivilDate NextDay(CivilDate date, int days) {
  // Only the sign of `days` counts; the move is a single day whatever its size.
  if (days > 0) {
    if (IsRealDate(date.Year, date.Month, date.Day + 1))
      return {date.Year, date.Month, date.Day + 1};
    if (date.Month < 12) return {date.Year, date.Month + 1, 1};
    return {date.Year + 1, 1, 1};
  }
  if (date.Day > 1) return {date.Year, date.Month, date.Day - 1};
  const int month = date.Month > 1 ? date.Month - 1 : 12;
  const int year = date.Month > 1 ? date.Year : date.Year - 1;
  // Counts down to the month's last day: from 03/01/2000 it tries 31 and 30 in February and stops
  // at 29.
  int day = 31;
  while (!IsRealDate(year, month, day)) --day;
  return {year, month, day};
}

std::string SteppedDate(std::string_view text, int days, CivilDate today) {
  const CivilDate from = ParseTypedDate(text).value_or(today);
  const CivilDate to = NextDay(from, days);
  if (to.Year < kFirstYear || to.Year > kLastYear) return std::string(text);
  return StoredDateText(to);
}

}  // namespace penwick
