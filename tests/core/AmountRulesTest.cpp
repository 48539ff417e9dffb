/*
 * Runs a table of amount texts through ValidateAmount and checks the verdict together with its
 * exact message and caption. The accepted texts have one point with exactly two digits after it;
 * the digits before it may be missing. An empty text holds no wrong character, so it fails on its
 * format.
 */
#include "core/AmountRules.h"

#include <gtest/gtest.h>

#include <string>

namespace penwick {
namespace {

enum class Expect { Accepted, InvalidCharacter, Format };

// "12,34" breaks both rules, with a comma and no point, and must give the character message alone.
TEST(ValidateAmount, RefusesWithTheFirstFailingTestOnly) {
  struct Case {
    std::string text;
    Expect verdict;
  };
  const Case cases[] = {
      {"5.00", Expect::Accepted},
      {".50", Expect::Accepted},
      {"05.00", Expect::Accepted},
      {"000.00", Expect::Accepted},
      {"1234.56", Expect::Accepted},
      {"12.345", Expect::Format},
      {"1234", Expect::Format},
      {"12.5", Expect::Format},
      {"", Expect::Format},
      {"50", Expect::Format},
      {".5", Expect::Format},
      // More than one point would corrupt the balances.
      {"1.2.34", Expect::Format},
      {"...", Expect::Format},
      {"1..00", Expect::Format},
      {".1.00", Expect::Format},
      // Any other character is refused first, whatever the format.
      {"12,34", Expect::InvalidCharacter},
      {"12,50", Expect::InvalidCharacter},
      {"-5.00", Expect::InvalidCharacter},
      {" 5.00", Expect::InvalidCharacter},
      {"5.00 ", Expect::InvalidCharacter},
      {"$5.00", Expect::InvalidCharacter},
      {"abc", Expect::InvalidCharacter},
      {"Caf\xC3\xA9", Expect::InvalidCharacter},
  };
  for (const Case& c : cases) {
    // The quotes make an empty text and leading or trailing blanks visible in a failure report.
    SCOPED_TRACE("\"" + c.text + "\"");
    const AmountVerdict verdict = ValidateAmount(c.text);
    switch (c.verdict) {
      case Expect::Accepted:
        EXPECT_TRUE(verdict.Accepted);
        EXPECT_EQ(verdict.Message, "");
        EXPECT_EQ(verdict.Caption, "");
        break;
      case Expect::InvalidCharacter:
        EXPECT_FALSE(verdict.Accepted);
        EXPECT_EQ(verdict.Message, "Invalid character in number");
        // One blank, unlike the empty caption of an accepted amount.
        EXPECT_EQ(verdict.Caption, " ");
        break;
      case Expect::Format:
        EXPECT_FALSE(verdict.Accepted);
        EXPECT_EQ(verdict.Message, "All numbers must be in this format:  123.45");
        EXPECT_EQ(verdict.Caption, "Invalid Number Format ");
        break;
    }
  }
}

}  // namespace
}  // namespace penwick
