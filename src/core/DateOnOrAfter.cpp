#include "DateOnOrAfter.h"

#include <array>

#include "TextEncoding.h"

namespace penwick {
namespace {

struct DateNumbers {
  int Month, Day, Year;
};

// The code of each of the first eight characters (UTF-8 decoded, so that a
// character typed outside ASCII counts once); 0 past the end of the text.
std::array<char32_t, 8> FirstEight(std::string_view text) {
  std::array<char32_t, 8> codes{};
  std::size_t pos = 0;
  for (char32_t& code : codes) {
    if (pos >= text.size()) break;
    const std::size_t length = Utf8SequenceLength(text, pos);
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (length <= 1) {
      code = lead;
      pos += 1;
      continue;
    }
    code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i)
      code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3Fu);
    pos += length;
  }
  return codes;
}

int TwoDigitNumber(char32_t tens, char32_t ones) {
  return (static_cast<int>(tens) - '0') * 10 + (static_cast<int>(ones) - '0');
}

DateNumbers Read(std::string_view text) {
  const std::array<char32_t, 8> c = FirstEight(text);
  return {TwoDigitNumber(c[0], c[1]), TwoDigitNumber(c[3], c[4]), TwoDigitNumber(c[6], c[7])};
}

}  // namespace

bool DateOnOrAfter(std::string_view a, std::string_view b) {
  const DateNumbers first = Read(a);
  const DateNumbers second = Read(b);
  if (first.Year != second.Year) return first.Year > second.Year;
  if (first.Month != second.Month) return first.Month > second.Month;
  return first.Day >= second.Day;
}

}  // namespace penwick
