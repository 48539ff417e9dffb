#include "core/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace penwick {
namespace {

std::string Decoded(std::string_view text) {
  std::string out(text.size() * 3, '\0');
  out.resize(DecodeWindows1252(text, out.data()));
  return out;
}

TEST(IsValidUtf8, AcceptsWellFormedAndRefusesTheRest) {
  struct Case {
    std::string Text;
    bool Valid;
  };
  const Case cases[] = {
      {"", true},
      {"Grocer 12.50", true},
      {"Caf\xC3\xA9", true},
      {"\xE2\x82\xAC", true},       // €
      {"\xF0\x9F\x98\x80", true},   // U+1F600
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF, the last one
      {"Caf\xE9", false},           // Windows-1252 é
      {"\xC0\xAF", false},          // overlong '/'
      {"\xE0\x80\xAF", false},      // overlong, three bytes
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xE2\x82", false},          // cut off at the end
      {"\xE2\x82x", false},         // cut off before an ASCII byte
      {"\x80", false},              // a lone continuation byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Text));
    EXPECT_EQ(IsValidUtf8(c.Text), c.Valid);
  }
}

TEST(DecodeWindows1252, MapsEveryByteToItsCharacter) {
  EXPECT_EQ(Decoded("Caf\xE9 M\xFCller"), "Caf\xC3\xA9 M\xC3\xBCller");
  EXPECT_EQ(Decoded("\x80"), "\xE2\x82\xAC");                      // €
  EXPECT_EQ(Decoded("\x93Hi\x94"), "\xE2\x80\x9CHi\xE2\x80\x9D");  // curly quotes
  EXPECT_EQ(Decoded("\x9F"), "\xC5\xB8");                          // Ÿ
  EXPECT_EQ(Decoded("\x81"), "\xC2\x81");                          // undefined: U+0081
  EXPECT_EQ(Decoded("\xA0\xFF"), "\xC2\xA0\xC3\xBF");
  EXPECT_EQ(Decoded("plain\r\n"), "plain\r\n");

  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_TRUE(IsValidUtf8(Decoded(all)));
}

}  // namespace
}  // namespace penwick
