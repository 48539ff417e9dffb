#pragma once
// The ASCII digit rules every part of the program shares: which characters
// are digits, and the two-digit text of a number (dates, cents). Nothing here
// knows of locales: amounts and dates are plain ASCII whatever the desktop's
// language.

#include <string>

namespace penwick {

// '0' to '9' only. Takes an int so that a byte read as unsigned, or -1 for
// the end of the input, needs no cast.
constexpr bool IsAsciiDigit(int c) {
  return c >= '0' && c <= '9';
}

// The value modulo 100 as two digits, tens first, with a zero below 10: 7
// gives "07", 1991 gives "91", and a negative value its positive remainder.
inline std::string TwoDigitText(int value) {
  const int v = ((value % 100) + 100) % 100;
  return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

}  // namespace penwick
