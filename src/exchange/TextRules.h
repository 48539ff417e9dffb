#pragma once
// The small rules the exchange formats share: a file's bytes as UTF-8, a
// field without control characters, amounts as exact cents, check numbers,
// and the dates files write. Amounts never pass through floating point.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Calendar.h"

namespace penwick {

// The text of a file: without a UTF-8 byte order mark; read as Windows-1252
// when it is not valid UTF-8 (files of older programs).
std::string FileText(std::string_view bytes);
// `text` without blanks at either end.
std::string_view Trimmed(std::string_view text);
// Trimmed, ASCII letters in lower case: a column name, a header or a mark
// that files write in any case.
std::string LowerTrimmed(std::string_view text);
// Every control character (C0, DEL and C1) a blank, then trimmed: what an
// entry field would hold. `text` is valid UTF-8.
std::string CleanField(std::string_view text);

struct Money {
  std::int64_t Cents = 0;  // never negative
  bool Negative = false;   // a minus sign or parentheses, also on zero
};
// An amount as files write it: an optional sign ('-' or '+', before or after
// a '$') or parentheses, digits with optional thousands commas in groups of
// three, and at most two decimals after a point. Nothing for any other text,
// or more than twelve integer digits.
[[nodiscard]] std::optional<Money> ParseMoney(std::string_view text);
// "12.50", "0.05": the cents with two decimals, a zero before the point.
std::string CentsText(std::int64_t cents);

// The check number a text stands for: all digits, without leading zeros
// ("0" for zeros only); empty for anything else ("XXX", "ATM", blanks).
std::string CheckNumber(std::string_view text);

// Days since 1970-01-01 (negative before): for the distance of two dates.
std::int64_t DayNumber(CivilDate date);

enum class DayOrder { MonthFirst, DayFirst };
// A date as exchange files write it: YYYY-MM-DD, or month, day and year (day
// first with DayFirst) separated by '/', '-' or '.', the year of two digits
// (1969-2068) or four; the '\'' of some programs stands for the last '/'.
// Blanks inside are ignored. Nothing when it is no real date.
[[nodiscard]] std::optional<CivilDate> ParseFileDate(std::string_view text,
                                                     DayOrder order = DayOrder::MonthFirst);
// The order of a file's dates, from those that tell (a first number above
// 12 is a day, a second one above 12 too): month first unless only the day
// can come first.
DayOrder DetectDayOrder(const std::vector<std::string>& dateTexts);

}  // namespace penwick
