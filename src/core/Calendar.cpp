/*
 * Turns date texts into calendar days and back. A text is split at its slashes, each part must be
 * a run of digits of a permitted length, and the resulting day is tested against the calendar
 * before a date is returned. The stored form has its shape checked first and then goes through the
 * typed parser.
 */
#include "Calendar.h"

#include <vector>

#include "Ascii.h"

namespace penwick {
namespace {

// The value of a run of `minDigits` to `maxDigits` digits; nothing when the
// run is shorter or longer, or holds anything but digits.
std::optional<int> Number(std::string_view digits, std::size_t minDigits, std::size_t maxDigits) {
  // The callers' minimum of 1 or more makes an empty part fail here, as in "1//91"; their maximum
  // of 4 keeps the value far inside an int.
  if (digits.size() < minDigits || digits.size() > maxDigits) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (!IsAsciiDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::optional<CivilDate> Checked(int year, int month, int day) {
  if (!IsRealDate(year, month, day)) return std::nullopt;
  return CivilDate{year, month, day};
}

}  // namespace

int FullYear(int twoDigitYear) {
  return twoDigitYear >= kFirstYear % 100 ? 1900 + twoDigitYear : 2000 + twoDigitYear;
}

bool IsRealDate(int year, int month, int day) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested first because it indexes kDays below.
  if (month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::optional<CivilDate> ParseTypedDate(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '/');
  if (parts.size() != 3) return std::nullopt;
  const std::optional<int> month = Number(parts[0], 1, 2);
  const std::optional<int> day = Number(parts[1], 1, 2);
  if (!month || !day) return std::nullopt;
  // A year of two digits needs no window test, since FullYear maps 0..99 into 1969..2068.
  if (const std::optional<int> year = Number(parts[2], 2, 2))
    return Checked(FullYear(*year), *month, *day);
  const std::optional<int> year = Number(parts[2], 4, 4);
  if (!year || *year < kFirstYear || *year > kLastYear) return std::nullopt;
  return Checked(*year, *month, *day);
}

std::optional<CivilDate> ParseStoredDate(std::string_view text) {
  // Slashes at 2 and 5 in 8 characters leave two characters for each part; a further slash would
  // make a fourth part, which ParseTypedDate refuses.
  if (text.size() != 8 || text[2] != '/' || text[5] != '/') return std::nullopt;
  return ParseTypedDate(text);
}

std::string StoredDateText(CivilDate date) {
  return TwoDigitText(date.Month) + "/" + TwoDigitText(date.Day) + "/" + TwoDigitText(date.Year);
}

std::string IsoDateText(CivilDate date) {
  return std::to_string(date.Year) + "-" + TwoDigitText(date.Month) + "-" + TwoDigitText(date.Day);
}

}  // namespace penwick
