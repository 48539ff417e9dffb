#pragma once
// The lines of the printed register: a six-line heading, then one line per
// row from 1 to RowCount, in register order, unfiltered. Lines are plain
// fixed-pitch texts of at most 84 characters.

#include <string>
#include <vector>

#include "core/Register.h"

namespace penwick {

inline constexpr const char* kRegisterDocumentTitle = "Orvane Software Penwick Register";

std::vector<std::string> RegisterHeading();
std::string RegisterLine(const RegisterRow& row);
// The heading and every row line.
std::vector<std::string> RegisterListing(const Register& reg);

}  // namespace penwick
