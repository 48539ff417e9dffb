#include "core/DateOnOrAfter.h"

#include <gtest/gtest.h>

namespace penwick {
namespace {

TEST(DateOnOrAfter, ComparesYearThenMonthThenDay) {
  struct Case {
    const char* A;
    const char* B;
    bool OnOrAfter;
  };
  const Case cases[] = {
      {"01/05/91", "01/05/91", true},  // the same day
      {"01/06/91", "01/05/91", true},
      {"01/05/91", "01/06/91", false},
      {"02/01/91", "01/31/91", true},  // the month outweighs the day
      {"01/31/91", "02/01/91", false},
      {"01/01/92", "12/31/91", true},  // the year outweighs both
      {"12/31/91", "01/01/92", false},
      {"01/01/00", "12/31/99", false},  // no century: 00 is before 99
      {"12/31/99", "01/01/00", true},
      {"02/31/91", "02/28/91", true},  // a day no month has still counts by its digits
      {"03/01/91", "02/31/91", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.A) + " vs " + c.B);
    EXPECT_EQ(DateOnOrAfter(c.A, c.B), c.OnOrAfter);
  }
}

TEST(DateOnOrAfter, ReadsTextsOfAnotherFormByTheSameArithmetic) {
  struct Case {
    const char* A;
    const char* B;
    bool OnOrAfter;
  };
  const Case cases[] = {
      // "1/5/1991" reads month "1/" = 1*10 + ('/' - '0') = 9, day "/1" = -1*10 + 1,
      // year "91" (characters 7-8): the same year, and month 9 after 1.
      {"1/5/1991", "01/05/91", true},
      // Separators are not looked at.
      {"01-05-91", "01/05/91", true},
      {"01/05/91", "01-05-91", true},
      // A blank date: every number is (' ' - '0') * 11 = -176, before any real year.
      {"        ", "01/01/00", false},
      {"01/01/00", "        ", true},
      // A short text: the missing characters count as code 0, lower still.
      {"01/05", "        ", false},
      {"", "01/05", false},
      // Letters compare by their codes: year "9A" = 9*10 + 17 = 107 > 99.
      {"01/01/9A", "12/31/99", true},
      // A character outside ASCII is one character: 'é' (233) is character 8.
      {"01/01/9\xC3\xA9", "12/31/99", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.A + "' vs '" + c.B + "'");
    EXPECT_EQ(DateOnOrAfter(c.A, c.B), c.OnOrAfter);
  }
}

}  // namespace
}  // namespace penwick
