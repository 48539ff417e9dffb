/*
 * Pins the date rules in both directions: typed or stored text becomes a civil date or nothing,
 * and a civil date becomes text. The two-digit year window ties them together, since a stored date
 * keeps no century.
 */
#include "core/Calendar.h"

#include <gtest/gtest.h>

namespace penwick {
namespace {

// The cases sit on both edges of the window: 69 is the earliest year, 1969, and 68 the latest,
// 2068.
TEST(Calendar, TwoDigitYearsFallInTheWindow) {
  const std::pair<int, int> cases[] = {{69, 1969}, {99, 1999}, {0, 2000}, {68, 2068}, {26, 2026}};
  for (const auto& [yy, year] : cases) EXPECT_EQ(FullYear(yy), year) << yy;
}

TEST(Calendar, TypedDatesInEachFormAndWhatIsRefused) {
  struct Case {
    const char* Typed;
    std::optional<CivilDate> Date;
  };
  // 2069 is refused for the same reason as 1850: stored as "69", it would come back as 1969.
  const Case cases[] = {
      {"12/1/26", CivilDate{2026, 12, 1}},
      {"1/5/91", CivilDate{1991, 1, 5}},
      {"07/04/1991", CivilDate{1991, 7, 4}},
      {"7/4/2026", CivilDate{2026, 7, 4}},
      {"02/29/00", CivilDate{2000, 2, 29}},  // 2000 is a leap year
      {"02/29/2024", CivilDate{2024, 2, 29}},
      {"02/29/26", std::nullopt},
      {"02/30/26", std::nullopt},
      {"13/01/26", std::nullopt},
      {"00/10/26", std::nullopt},
      {"04/31/26", std::nullopt},
      {"12/31/1850", std::nullopt},  // its two digits would read as 2050
      {"12/31/2069", std::nullopt},
      {"", std::nullopt},
      {"12-31-26", std::nullopt},
      {"12/31/260", std::nullopt},
      {"123/1/26", std::nullopt},
      {"12/31/2 6", std::nullopt},
      {" 12/31/26", std::nullopt},
      {"12/31/26/", std::nullopt},
      {"a/b/cd", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    EXPECT_EQ(ParseTypedDate(c.Typed), c.Date);
  }
}

// Stricter than typed input: "12/1/26" passes ParseTypedDate but is refused here for its one-digit
// day.
TEST(Calendar, StoredDatesAreExactlyEightCharacters) {
  EXPECT_EQ(ParseStoredDate("12/31/99"), (CivilDate{1999, 12, 31}));
  EXPECT_EQ(ParseStoredDate("12/1/26"), std::nullopt);
  EXPECT_EQ(ParseStoredDate("12/31/1999"), std::nullopt);
  EXPECT_EQ(ParseStoredDate("        "), std::nullopt);
}

TEST(Calendar, DateTexts) {
  EXPECT_EQ(StoredDateText({2026, 12, 1}), "12/01/26");
  EXPECT_EQ(StoredDateText({2000, 2, 29}), "02/29/00");
  EXPECT_EQ(IsoDateText({1991, 7, 4}), "1991-07-04");
}

}  // namespace
}  // namespace penwick
