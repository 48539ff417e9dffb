#include "core/Ascii.h"

#include <gtest/gtest.h>

namespace penwick {
namespace {

TEST(IsAsciiDigit, OnlyZeroToNine) {
  EXPECT_TRUE(IsAsciiDigit('0'));
  EXPECT_TRUE(IsAsciiDigit('9'));
  // The neighbours of the range, the end of input, and bytes past ASCII
  // whether read as signed or unsigned (0xB2 is a superscript two).
  const int others[] = {'/', ':', ' ', -1, '\xB2', 0xB2};
  for (const int c : others) EXPECT_FALSE(IsAsciiDigit(c)) << c;
}

TEST(TwoDigitText, GivesTensThenOnesOfTheValueModuloAHundred) {
  const std::pair<int, const char*> cases[] = {
      {0, "00"}, {7, "07"}, {31, "31"}, {1991, "91"}, {2005, "05"}, {1999, "99"}, {-1, "99"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(TwoDigitText(value), text) << value;
}

}  // namespace
}  // namespace penwick
