#pragma once
// Which row of the register Find stops at: the rule, without the window.

#include <string_view>

namespace penwick {

class Register;
struct RegisterRow;

// Whether the row's number, date, description, deposit or check amount,
// balance or memo contains `text`, regardless of case (of every letter, not only
// ASCII's).
bool RowContains(const RegisterRow& row, std::string_view text);

// The first row in use after row `after` that contains `text`, looking at
// the rows after it to the last one in use, then from row 1 on, so that
// every row in use is looked at once and row `after` last; 0 when none does.
// An `after` past the last row in use looks from row 1.
int FindRow(const Register& reg, std::string_view text, int after);

}  // namespace penwick
