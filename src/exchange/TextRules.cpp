/*
 * Turns the loose text of exchange files into exact values: clean UTF-8 fields, whole cents, check
 * numbers and real dates. The parsers narrow a view from both ends or split it into parts, and
 * return nothing when a piece does not fit, rather than a best guess. Two detectors look over a
 * whole column first, because a single text such as 3/4/2024 cannot tell its own convention; their
 * answer is then what ParseAmount and ParseFileDate take as an argument. The functions keep no
 * state between calls.
 */
#include "TextRules.h"

#include <langinfo.h>
#include <locale.h>
#include <array>
#include <clocale>
#include <initializer_list>
#include <vector>

#include "core/Ascii.h"
#include "core/Assert.h"
#include "core/TextEncoding.h"

namespace penwick {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Twelve digits and two decimals make at most 99,999,999,999,999 cents, far inside 64 bits.
constexpr int kMaxIntegerDigits = 12;

// Empty text is refused, which is how a date with a missing part, such as 1//2024, fails.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

// Checks nothing itself: callers pass only digits, at most four of them, so the int cannot
// overflow.
int NumberOf(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

std::optional<CivilDate> RealDate(int year, int month, int day) {
  if (!IsRealDate(year, month, day)) return std::nullopt;
  return CivilDate{year, month, day};
}

}  // namespace

std::string FileText(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (IsValidUtf8(bytes)) return std::string(bytes);
  // A Windows-1252 character takes up to three bytes in UTF-8 (the euro sign is one byte there and
  // three here), so this is the largest size needed; the resize cuts it to what was written.
  std::string text(bytes.size() * 3, '\0');
  text.resize(DecodeWindows1252(bytes, text.data()));
  return text;
}

// Only the plain space counts as a blank here; tabs and no-break spaces stay. The result points
// into the caller's text.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string LowerTrimmed(std::string_view text) {
  std::string lower(Trimmed(text));
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::string CleanField(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Plain char may be signed, and then bytes from 0x80 up would be negative and pass for
    // controls below 0x20.
    const auto byte = static_cast<unsigned char>(text[i]);
    // C1 controls are U+0080..U+009F: 0xC2 followed by 0x80..0x9F in UTF-8.
    const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80;
    if (byte < 0x20 || byte == 0x7F || c1) {
      clean += ' ';
      // Skips the second byte, so the pair becomes one blank and no stray continuation byte is
      // left.
      if (c1) ++i;
    } else {
      clean += text[i];
    }
  }
  // Trimming comes last because controls at the ends have just become blanks: a tab, Rent and a
  // line end give Rent.
  return std::string(Trimmed(clean));
}

namespace {

// Takes one of `affixes` from the front of `text` (or from its back when
// `back`); true when one was there.
template <std::size_t N>
bool TakeAny(std::string_view& text, const std::array<std::string_view, N>& affixes, bool back) {
  for (const std::string_view affix : affixes) {
    if (!back && text.starts_with(affix)) {
      text.remove_prefix(affix.size());
      return true;
    }
    if (back && text.ends_with(affix)) {
      text.remove_suffix(affix.size());
      return true;
    }
  }
  return false;
}

// The space, the no-break space and the narrow no-break space, the last two in UTF-8.
constexpr std::array<std::string_view, 3> kBlanks = {" ", "\xC2\xA0", "\xE2\x80\xAF"};
constexpr std::array<std::string_view, 10> kCurrencySigns = {
    "$", "\xE2\x82\xAC", "\xC2\xA3", "\xC2\xA5", "USD", "EUR", "GBP", "CAD", "AUD", "CHF"};

void TakeBlanks(std::string_view& text, bool back) {
  while (TakeAny(text, kBlanks, back)) {
  }
}

}  // namespace

std::optional<Money> ParseAmount(std::string_view text, char decimalMark) {
  PENWICK_ASSERT(decimalMark == '.' || decimalMark == ',');
  Money money;
  TakeBlanks(text, false);
  TakeBlanks(text, true);
  // Parentheses count as the sign, so (12.50) is 1250 cents and negative, while (-5) is refused
  // below.
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    money.Negative = true;
    text = text.substr(1, text.size() - 2);
  }
  bool signSeen = money.Negative, currencySeen = false;
  // Signs, currency signs and blanks around the number, in any order, once each.
  for (const bool back : {false, true}) {
    // Goes round until nothing more comes off this end. Both ends share signSeen and currencySeen,
    // so -5- is refused, and in $5 USD the second currency stays and fails as part of the number.
    for (bool took = true; took;) {
      TakeBlanks(text, back);
      took = false;
      if (!text.empty() && (back ? text.back() : text.front()) == '-') {
        if (signSeen) return std::nullopt;
        signSeen = money.Negative = took = true;
        back ? text.remove_suffix(1) : text.remove_prefix(1);
      } else if (!text.empty() && (back ? text.back() : text.front()) == '+') {
        if (signSeen) return std::nullopt;
        signSeen = took = true;
        back ? text.remove_suffix(1) : text.remove_prefix(1);
      } else if (!currencySeen && TakeAny(text, kCurrencySigns, back)) {
        currencySeen = took = true;
      }
    }
  }

  const std::size_t point = text.find(decimalMark);
  std::string_view whole = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // Either side of the mark may be missing, but not both. A mark needs a digit after it: .5 passes
  // and 12. does not.
  if (whole.empty() && decimals.empty()) return std::nullopt;
  if (decimals.size() > 2 || (point != std::string_view::npos && !AllDigits(decimals)))
    return std::nullopt;
  // The integer part: digits, or groups of three after the first with one kind of separator.
  std::string digits;
  // `group` counts the digits since the last separator, `groups` the separators passed.
  std::size_t group = 0, groups = 0;
  std::string separator;
  while (!whole.empty()) {
    if (IsAsciiDigit(whole.front())) {
      digits += whole.front();
      whole.remove_prefix(1);
      ++group;
      continue;
    }
    std::string_view rest = whole;
    std::string found;
    if (rest.front() == (decimalMark == '.' ? ',' : '.') || rest.front() == '\'') {
      found = std::string(1, rest.front());
      rest.remove_prefix(1);
    } else if (TakeAny(rest, kBlanks, false)) {
      found = " ";
    } else {
      return std::nullopt;
    }
    // One to three digits may stand before the first separator and exactly three between later
    // ones, so 1234,567 fails here.
    if (group == 0 || (groups == 0 && group > 3) || (groups > 0 && group != 3)) return std::nullopt;
    if (!separator.empty() && separator != found) return std::nullopt;
    separator = found;
    ++groups;
    group = 0;
    whole = rest;
  }
  // The last group has no separator after it to trigger the check above; this refuses 12,34 when
  // the mark is a point.
  if (groups > 0 && group != 3) return std::nullopt;
  if (digits.size() > static_cast<std::size_t>(kMaxIntegerDigits)) return std::nullopt;

  std::int64_t cents = 0;
  for (const char c : digits) cents = cents * 10 + (c - '0');
  cents *= 100;
  // A single decimal means tens of cents: 1,234.5 becomes 123400 + 50 = 123450.
  if (!decimals.empty())
    cents += (decimals[0] - '0') * 10 + (decimals.size() == 2 ? decimals[1] - '0' : 0);
  money.Cents = cents;
  return money;
}

std::optional<Money> ParseMoney(std::string_view text) {
  return ParseAmount(text, '.');
}

// A text votes by its last mark, and only with one or two digits after it: 1.234,56 votes for the
// comma, while 1,234 could be thousands and does not vote. Votes for both marks, or none, give the
// point.
char DetectDecimalMark(const std::vector<std::string>& amountTexts) {
  bool commaSeen = false, pointSeen = false;
  for (const std::string& text : amountTexts) {
    std::string_view digits = Trimmed(text);
    while (!digits.empty() && !IsAsciiDigit(digits.back())) digits.remove_suffix(1);
    const std::size_t mark = digits.find_last_of(".,");
    if (mark == std::string_view::npos) continue;
    const std::size_t after = digits.size() - mark - 1;
    if (after < 1 || after > 2) continue;
    (digits[mark] == ',' ? commaSeen : pointSeen) = true;
  }
  return commaSeen && !pointSeen ? ',' : '.';
}

// Needs cents of zero or more, as Money holds them, since the remainder of a negative number is
// negative too.
std::string CentsText(std::int64_t cents) {
  return std::to_string(cents / 100) + "." + TwoDigitText(static_cast<int>(cents % 100));
}

std::string CheckNumber(std::string_view text) {
  text = Trimmed(text);
  if (!AllDigits(text)) return {};
  const std::size_t first = text.find_first_not_of('0');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

namespace {

// What a spreadsheet would start a formula with, and the guard itself.
bool NeedsCsvGuard(std::string_view text) {
  return !text.empty() &&
         std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos;
}

}  // namespace

// A text that already starts with an apostrophe gets a second one, so that UnguardedCsvText can
// give back exactly what was passed in.
std::string GuardedCsvText(std::string_view text) {
  std::string guarded;
  if (NeedsCsvGuard(text)) guarded = '\'';
  guarded.append(text);
  return guarded;
}

std::string_view UnguardedCsvText(std::string_view text) {
  // The apostrophe goes only if the rest would have needed a guard: '=A1 loses it, 'tis keeps it.
  if (text.size() >= 2 && text.front() == '\'' && NeedsCsvGuard(text.substr(1)))
    text.remove_prefix(1);
  return text;
}

std::int64_t DayNumber(CivilDate date) {
  // Days from civil, counting years from March so that leap days come last.
  const std::int64_t y = date.Year - (date.Month <= 2 ? 1 : 0);
  // Division rounds towards zero, so negative years are shifted to round down.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear =
      (153 * (date.Month + (date.Month > 2 ? -3 : 9)) + 2) / 5 + date.Day - 1;
  // For 1970-01-01 the year is 1969: era 4, year 369 of it, day 306, so day 135080 of the era. 4 *
  // 146097 + 135080 - 719468 is 0.
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

std::optional<CivilDate> ParseFileDate(std::string_view raw, DayOrder order) {
  std::string text;
  bool thisCentury = false;  // an apostrophe before the year
  for (const char c : raw) {
    if (c == '\'') thisCentury = true;
    if (c != ' ') text += c == '\'' ? '/' : c;
  }
  // Eight bare digits are year, month and day whatever `order` says.
  if (text.size() == 8 && AllDigits(text))
    return RealDate(NumberOf(text.substr(0, 4)), NumberOf(text.substr(4, 2)),
                    NumberOf(text.substr(6, 2)));

  const std::size_t cut = text.find_first_of("/-.");
  if (cut == std::string::npos) return std::nullopt;
  const char separator = text[cut];
  std::vector<std::string_view> parts;
  std::string_view rest = text;
  // Splits at the first separator found only, so a date that mixes two, such as 1/5-24, does not
  // give three parts.
  for (std::size_t at; (at = rest.find(separator)) != std::string_view::npos;) {
    parts.push_back(rest.substr(0, at));
    rest.remove_prefix(at + 1);
  }
  parts.push_back(rest);
  if (parts.size() != 3) return std::nullopt;
  for (const std::string_view part : parts)
    if (!AllDigits(part) || part.size() > 4) return std::nullopt;

  if (parts[0].size() == 4 && parts[1].size() <= 2 && parts[2].size() <= 2)
    return RealDate(NumberOf(parts[0]), NumberOf(parts[1]), NumberOf(parts[2]));
  if (parts[0].size() > 2 || parts[1].size() > 2) return std::nullopt;
  int year = 0;
  // The apostrophe outranks the two-digit rule of FullYear: 1/5'70 is in 2070. It also allows a
  // single digit, '5 for 2005.
  if (thisCentury && parts[2].size() <= 2)
    year = 2000 + NumberOf(parts[2]);
  else if (parts[2].size() == 2)
    year = FullYear(NumberOf(parts[2]));
  else if (parts[2].size() == 4)
    year = NumberOf(parts[2]);
  else
    return std::nullopt;
  const int first = NumberOf(parts[0]), second = NumberOf(parts[1]);
  // Dots mean day first even against the caller's order: 3.4.2024 is 3 April.
  if (separator == '.') order = DayOrder::DayFirst;
  return order == DayOrder::MonthFirst ? RealDate(year, first, second)
                                       : RealDate(year, second, first);
}

// A date votes only when it is real in exactly one order: 13/2/2024 for day first, 2/13/2024 for
// month first. One that is real both ways, like 3/4/2024, or neither way is passed over.
DayOrder DetectDayOrder(const std::vector<std::string>& dateTexts, DayOrder open) {
  bool dayFirstSeen = false, monthFirstSeen = false;
  for (const std::string& text : dateTexts) {
    const bool asMonthFirst = ParseFileDate(text, DayOrder::MonthFirst).has_value();
    const bool asDayFirst = ParseFileDate(text, DayOrder::DayFirst).has_value();
    if (asDayFirst && !asMonthFirst) dayFirstSeen = true;
    if (asMonthFirst && !asDayFirst) monthFirstSeen = true;
  }
  if (dayFirstSeen && !monthFirstSeen) return DayOrder::DayFirst;
  if (monthFirstSeen && !dayFirstSeen) return DayOrder::MonthFirst;
  // Votes for both orders fall back to month first; with no votes the caller's `open` decides.
  return dayFirstSeen ? DayOrder::MonthFirst : open;
}

DayOrder LocaleDayOrder() {
  // Takes the user's date settings from the environment in a locale object of its own, leaving the
  // process's locale as it is.
  const locale_t locale = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return DayOrder::MonthFirst;
  // Copied into a string because the text belongs to the locale, which is freed next.
  const std::string format = ::nl_langinfo_l(D_FMT, locale);
  ::freelocale(locale);
  // Day first needs both marks spelled out with the day ahead; a format without them counts as
  // month first.
  const std::size_t day = format.find("%d"), month = format.find("%m");
  return day != std::string::npos && month != std::string::npos && day < month
             ? DayOrder::DayFirst
             : DayOrder::MonthFirst;
}

}  // namespace penwick
