#include "TextRules.h"

#include <array>
#include <vector>

#include "core/Ascii.h"
#include "core/TextEncoding.h"

namespace penwick {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMaxIntegerDigits = 12;

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

int numberOf(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// Digits with commas, each group after the first of three digits: "1,234,567".
bool groupedDigits(std::string_view text) {
  const std::size_t first = text.find(',');
  if (first == std::string_view::npos) return allDigits(text);
  if (first == 0 || first > 3 || !allDigits(text.substr(0, first))) return false;
  for (std::size_t at = first; at < text.size(); at += 4)
    if (text[at] != ',' || at + 4 > text.size() || !allDigits(text.substr(at + 1, 3))) return false;
  return true;
}

std::optional<CivilDate> realDate(int year, int month, int day) {
  if (!IsRealDate(year, month, day)) return std::nullopt;
  return CivilDate{year, month, day};
}

}  // namespace

std::string FileText(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string text(bytes.size() * 3, '\0');
  text.resize(DecodeWindows1252(bytes, text.data()));
  return text;
}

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
    const auto byte = static_cast<unsigned char>(text[i]);
    // C1 controls are U+0080..U+009F: 0xC2 followed by 0x80..0x9F in UTF-8.
    const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80;
    if (byte < 0x20 || byte == 0x7F || c1) {
      clean += ' ';
      if (c1) ++i;
    } else {
      clean += text[i];
    }
  }
  return std::string(Trimmed(clean));
}

std::optional<Money> ParseMoney(std::string_view text) {
  text = Trimmed(text);
  Money money;
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    money.Negative = true;
    text = Trimmed(text.substr(1, text.size() - 2));
  }
  bool signSeen = money.Negative;
  const auto takeSign = [&] {
    if (text.empty() || (text.front() != '-' && text.front() != '+')) return true;
    if (signSeen) return false;
    signSeen = true;
    money.Negative = text.front() == '-';
    text.remove_prefix(1);
    return true;
  };
  if (!takeSign()) return std::nullopt;
  if (text.starts_with('$')) text.remove_prefix(1);
  if (!takeSign()) return std::nullopt;

  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() && decimals.empty()) return std::nullopt;
  if (!whole.empty() && !groupedDigits(whole)) return std::nullopt;
  if (decimals.size() > 2 || (!decimals.empty() && !allDigits(decimals))) return std::nullopt;
  if (point != std::string_view::npos && decimals.empty() && whole.empty()) return std::nullopt;

  int digits = 0;
  std::int64_t cents = 0;
  for (const char c : whole) {
    if (c == ',') continue;
    if (++digits > kMaxIntegerDigits) return std::nullopt;
    cents = cents * 10 + (c - '0');
  }
  cents *= 100;
  if (!decimals.empty())
    cents += (decimals[0] - '0') * 10 + (decimals.size() == 2 ? decimals[1] - '0' : 0);
  money.Cents = cents;
  return money;
}

std::string CentsText(std::int64_t cents) {
  return std::to_string(cents / 100) + "." + TwoDigitText(static_cast<int>(cents % 100));
}

std::string CheckNumber(std::string_view text) {
  text = Trimmed(text);
  if (!allDigits(text)) return {};
  const std::size_t first = text.find_first_not_of('0');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::int64_t DayNumber(CivilDate date) {
  // Days from civil, counting years from March so that leap days come last.
  const std::int64_t y = date.Year - (date.Month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear =
      (153 * (date.Month + (date.Month > 2 ? -3 : 9)) + 2) / 5 + date.Day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

std::optional<CivilDate> ParseFileDate(std::string_view raw, DayOrder order) {
  std::string text;
  for (const char c : raw)
    if (c != ' ') text += c == '\'' ? '/' : c;
  if (text.size() == 8 && allDigits(text))
    return realDate(numberOf(text.substr(0, 4)), numberOf(text.substr(4, 2)),
                    numberOf(text.substr(6, 2)));

  const std::size_t cut = text.find_first_of("/-.");
  if (cut == std::string::npos) return std::nullopt;
  const char separator = text[cut];
  std::vector<std::string_view> parts;
  std::string_view rest = text;
  for (std::size_t at; (at = rest.find(separator)) != std::string_view::npos;) {
    parts.push_back(rest.substr(0, at));
    rest.remove_prefix(at + 1);
  }
  parts.push_back(rest);
  if (parts.size() != 3) return std::nullopt;
  for (const std::string_view part : parts)
    if (!allDigits(part) || part.size() > 4) return std::nullopt;

  if (parts[0].size() == 4 && separator == '-' && parts[1].size() <= 2 && parts[2].size() <= 2)
    return realDate(numberOf(parts[0]), numberOf(parts[1]), numberOf(parts[2]));
  if (parts[0].size() > 2 || parts[1].size() > 2 || (parts[2].size() != 2 && parts[2].size() != 4))
    return std::nullopt;
  const int year = parts[2].size() == 2 ? FullYear(numberOf(parts[2])) : numberOf(parts[2]);
  const int first = numberOf(parts[0]), second = numberOf(parts[1]);
  return order == DayOrder::MonthFirst ? realDate(year, first, second)
                                       : realDate(year, second, first);
}

DayOrder DetectDayOrder(const std::vector<std::string>& dateTexts) {
  bool dayFirstSeen = false, monthFirstSeen = false;
  for (const std::string& text : dateTexts) {
    const bool asMonthFirst = ParseFileDate(text, DayOrder::MonthFirst).has_value();
    const bool asDayFirst = ParseFileDate(text, DayOrder::DayFirst).has_value();
    if (asDayFirst && !asMonthFirst) dayFirstSeen = true;
    if (asMonthFirst && !asDayFirst) monthFirstSeen = true;
  }
  return dayFirstSeen && !monthFirstSeen ? DayOrder::DayFirst : DayOrder::MonthFirst;
}

}  // namespace penwick
