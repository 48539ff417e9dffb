/*
 * Pins down how amount text is judged on two routes: a strict one that wants a point with exactly
 * two digits after it, and a looser one that turns what was typed into that form. Each test walks
 * a table of inputs and compares the verdict's fields exactly, so even a changed blank in a
 * message or caption fails. The rows share no state, so their order does not matter.
 */
#include "core/AmountRules.h"

#include <gtest/gtest.h>

#include <string>

namespace penwick {
namespace {

// Each outcome stands for one pair of message and caption in the switch below. That switch has no
// default, so a new outcome without its own case would pass with nothing checked.
enum class Expect { Accepted, InvalidCharacter, Format };

TEST(ValidateAmount, RefusesWithTheFirstFailingTestOnly) {
  struct Case {
    std::string Text;
    Expect Verdict;
  };
  // "12,34" fails on both counts, a comma and no point, and must report the comma. Blanks count as
  // foreign characters here, at either end.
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
    // The quotes make leading and trailing blanks visible in a failure report, telling " 5.00"
    // from "5.00 ".
    SCOPED_TRACE("\"" + c.Text + "\"");
    const AmountVerdict verdict = ValidateAmount(c.Text);
    switch (c.Verdict) {
      case Expect::Accepted:
        EXPECT_TRUE(verdict.Accepted);
        EXPECT_EQ(verdict.Message, "");
        EXPECT_EQ(verdict.Caption, "");
        break;
      case Expect::InvalidCharacter:
        EXPECT_FALSE(verdict.Accepted);
        EXPECT_EQ(verdict.Message, "Invalid character in number");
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

// What people type, as the entry dialogs, the edits and New's opening balance
// take it: the text stored, or the refusal's message.
TEST(CheckTypedAmount, TakesAmountsAsPeopleTypeThem) {
  struct Case {
    std::string Typed;
    std::string Stored;   // empty: refused
    std::string Message;  // of a refusal
  };
  const std::string format = "All numbers must be in this format:  123.45";
  const std::string invalid = "Invalid character in number";
  const std::string tooLarge = "Amounts cannot be more than $9999.99";
  // Commas must set off groups of three digits: "$1,234.56" is taken, "1,23.00" is an invalid
  // character. "10,000.00" is grouped properly and so fails on size instead. Extra leading zeros
  // go only until seven characters remain, the width of a row's amount field: "00012.50" becomes
  // "0012.50".
  const Case cases[] = {
      {"50", "50.00", ""},
      {"50.5", "50.50", ""},
      {".5", ".50", ""},
      {"5", "5.00", ""},
      {"$1,234.56", "1234.56", ""},
      {"2,450.00", "2450.00", ""},
      {" 12.50 ", "12.50", ""},
      {"$ 7", "7.00", ""},
      {"05.00", "05.00", ""},  // a leading zero stays, as before
      {"00012.50", "0012.50", ""},
      {"9999.99", "9999.99", ""},
      {"9,999.99", "9999.99", ""},
      {"12,50", "", invalid},
      {"1,23.00", "", invalid},
      {",123.00", "", invalid},
      {"12a.45", "", invalid},
      {"-5.00", "", invalid},
      {"$$5", "", invalid},
      {"10000", "", tooLarge},
      {"10,000.00", "", tooLarge},
      {"12345678", "", tooLarge},
      {"12.345", "", format},
      {"1.2.34", "", format},
      {"", "", format},
      {" ", "", format},
      {".", "", format},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.Typed + "\"");
    const AmountVerdict verdict = CheckTypedAmount(c.Typed);
    // An empty Stored doubles as the mark of a refusal, so a refused verdict must also leave
    // Amount empty.
    EXPECT_EQ(verdict.Accepted, !c.Stored.empty());
    EXPECT_EQ(verdict.Amount, c.Stored);
    EXPECT_EQ(verdict.Message, c.Message);
    if (!verdict.Accepted) {
      // Too large and wrong format share one caption; only the invalid character has the single
      // blank.
      EXPECT_EQ(verdict.Caption, c.Message == invalid ? " " : "Invalid Number Format ");
    }
  }
}

}  // namespace
}  // namespace penwick
