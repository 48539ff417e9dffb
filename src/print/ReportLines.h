#pragma once
// The printed report's lines, built from the register and the range. Plain
// C++: the command hands them to the printer one by one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace penwick {

class Register;
struct RegisterRow;

inline constexpr const char* kReportTitle = "Orvane Software Penwick Report";

// A row is reported when it is in use and its date is on or after `from` and
// on or before `to`: both ends are in the range. Row 1, the opening row, is
// never reported.
bool InReportRange(const RegisterRow& row, std::string_view from, std::string_view to);

// The section total line: "TOTAL", and "$" at column 45 followed by the
// total in cents with the point before its last two digits. Below a dollar
// it still has two digits after the point ($.05, $.00); a total of any
// number of digits prints all of them.
std::string ReportTotalLine(std::int64_t cents);

// Every line of the report, in printing order: the heading, the checks with
// their header and total, the deposits with their total.
std::vector<std::string> ReportLines(const Register& reg, std::string_view from,
                                     std::string_view to);

}  // namespace penwick
