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
// An amount as files write it, its decimal mark `decimalMark` ('.' or ','):
// an optional sign ('-' or '+', before or after the number or a currency
// sign: $, €, £, ¥ or a three-letter code) or parentheses, digits with
// optional thousands separators in groups of three (the other of '.' and
// ',', a blank, a no-break blank or an apostrophe), and at most two
// decimals. Nothing for any other text, or more than twelve integer digits.
[[nodiscard]] std::optional<Money> ParseAmount(std::string_view text, char decimalMark);
// ParseAmount with a decimal point.
[[nodiscard]] std::optional<Money> ParseMoney(std::string_view text);
// The decimal mark of a file's amounts, found once for all of them: ',' when
// some amount ends in a comma and one or two digits and none in a point and
// one or two digits; '.' otherwise.
[[nodiscard]] char DetectDecimalMark(const std::vector<std::string>& amountTexts);
// "12.50", "0.05": the cents with two decimals, a zero before the point.
std::string CentsText(std::int64_t cents);

// The check number a text stands for: all digits after trimming blanks,
// without leading zeros ("0101" is 101); empty for anything else ("XXX",
// "ATM", "12A", "1 2", blanks) and for zeros only.
std::string CheckNumber(std::string_view text);

// A CSV text field (a number, a description) that a spreadsheet takes as
// text, never as a formula to run: one that begins with "=", "+", "-", "@",
// a tab or a carriage return gets a leading apostrophe, the convention
// spreadsheets read as "text follows"; so does one that begins with an
// apostrophe, so that reading it back takes away only what was added.
[[nodiscard]] std::string GuardedCsvText(std::string_view text);
// A CSV text field without that apostrophe.
[[nodiscard]] std::string_view UnguardedCsvText(std::string_view text);

// Days since 1970-01-01 (negative before): for the distance of two dates.
std::int64_t DayNumber(CivilDate date);

enum class DayOrder { MonthFirst, DayFirst };
// A date as exchange files write it: the year first (YYYY-MM-DD, YYYY/MM/DD,
// YYYY.MM.DD, YYYYMMDD), or month, day and year (day first with DayFirst)
// separated by '/' or '-', or day, month and year separated by '.' (dotted
// dates are always day first), the year of two digits (1969-2068) or four.
// The '\'' of some programs stands for the last '/' and begins a year of
// this century ("1/ 3' 5" is 2005). Blanks inside are ignored. Nothing when
// it is no real date.
[[nodiscard]] std::optional<CivilDate> ParseFileDate(std::string_view text,
                                                     DayOrder order = DayOrder::MonthFirst);
// The order of a file's dates, from those that tell (a first number above
// 12 is a day, a second one above 12 is a day too): month first when only
// month first reads them all, day first when only day first does; `open`
// when no date tells (or they disagree).
[[nodiscard]] DayOrder DetectDayOrder(const std::vector<std::string>& dateTexts,
                                      DayOrder open = DayOrder::MonthFirst);
// The order the user's locale writes dates in (LC_TIME, from the
// environment): day first when its date format puts the day before the month.
[[nodiscard]] DayOrder LocaleDayOrder();

}  // namespace penwick
