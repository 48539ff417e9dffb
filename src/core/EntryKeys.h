#pragma once
// The keys check registers have long had in an entry dialog's number and
// date fields: "+" and "-" step the check number by one and the date by a
// day, and "t" in the date field gives today. These say what the field holds
// afterwards; the dialog takes the keys.

#include <optional>
#include <string>
#include <string_view>

#include "Calendar.h"
#include "Register.h"

namespace penwick {

// The highest number among the register's check rows in use whose number is
// all digits; 0 when there is none.
[[nodiscard]] int HighestCheckNumber(const Register& reg);

// The number field after "+" (step 1) or "-" (step -1): an empty field
// becomes `highest` + 1 whichever the key; a number of digits moves by one
// (never below 0, never past four digits). Nothing for any other text
// ("XXX"): the key is typed as it is.
[[nodiscard]] std::optional<std::string> SteppedNumber(std::string_view text, int step,
                                                       int highest);

// The date field after "+" (days 1) or "-" (days -1): the typed date a day
// later or earlier, as a row stores it; a field that holds no date steps from
// `today`. A step past the two-digit years' window leaves the text as it is.
[[nodiscard]] std::string SteppedDate(std::string_view text, int days, CivilDate today);

// The day before (days -1) or after (days 1) `date`.
[[nodiscard]] CivilDate NextDay(CivilDate date, int days);

}  // namespace penwick
