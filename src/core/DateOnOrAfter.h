#pragma once
// The comparison of two date texts on which the printed report's range rests.

#include <string_view>

namespace penwick {

// True when date `a` is on or after date `b`. Each text is read as MM/DD/YY:
// characters 1-2 the month, 4-5 the day, 7-8 the year, each number being
// (first - '0') * 10 + (second - '0') with no check that they are digits, so a
// date typed in another form still compares by the same arithmetic. A missing
// character counts as code 0. Years have no century: 00 is earlier than 99.
bool DateOnOrAfter(std::string_view a, std::string_view b);

}  // namespace penwick
