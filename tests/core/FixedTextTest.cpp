#include "core/FixedText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace penwick {
namespace {

TEST(Utf8Measure, CountsCharactersNotBytes) {
  struct Case {
    std::string Text;
    std::size_t MaxChars;
    std::size_t PrefixBytes;
    std::size_t Length;
  };
  const Case cases[] = {
      {"", 4, 0, 0},
      {"Grocer", 4, 4, 6},
      {"Caf\xC3\xA9", 4, 5, 4},  // é is two bytes
      {"Caf\xC3\xA9", 3, 3, 4},  // never splits the é
      {"\xE2\x82\xAC"
       "5",
       1, 3, 2},                       // €
      {"\xF0\x9F\x98\x80!", 1, 4, 2},  // a four-byte character
      {"ab\xC3", 3, 3, 3},             // a cut-off sequence counts byte by byte
      {"\x80\x80\x80", 2, 2, 3},       // stray continuation bytes, one each
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(Utf8PrefixBytes(c.Text, c.MaxChars), c.PrefixBytes);
    EXPECT_EQ(Utf8Length(c.Text), c.Length);
  }
}

TEST(FixedText, KeepsTheFirstCapacityCharacters) {
  FixedText<4> number("123456789012");
  EXPECT_EQ(number, "1234");

  FixedText<4> payee("Caf\xC3\xA9s");
  EXPECT_EQ(payee, "Caf\xC3\xA9");
  EXPECT_EQ(payee.Length(), 4u);

  // Forty two-byte characters fill a 40-character field completely.
  std::string accents;
  for (int i = 0; i < 41; ++i) accents += "\xC3\xA9";
  FixedText<40> description(accents);
  EXPECT_EQ(description.Length(), 40u);
  EXPECT_EQ(description.View(), accents.substr(0, 80));
}

TEST(FixedText, FirstIsTheSignTestAndZeroWhenEmpty) {
  EXPECT_EQ(FixedText<8>("-5.00   ").First(), '-');
  EXPECT_EQ(FixedText<8>("").First(), '\0');
  EXPECT_EQ(FixedText<8>("").View(), "");
}

// Whatever bytes reach a field, it holds at most its capacity and stays
// within its storage.
TEST(FixedText, ArbitraryBytesStayWithinTheField) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 2000; ++round) {
    std::string junk(static_cast<std::size_t>(round % 60), '\0');
    for (char& c : junk) c = static_cast<char>(byte(random));
    FixedText<7> field(junk);
    ASSERT_LE(field.Length(), 7u);
    ASSERT_LE(field.View().size(), 7u * 4);
    ASSERT_EQ(field.View(), std::string_view(junk).substr(0, field.View().size()));
  }
}

}  // namespace
}  // namespace penwick
