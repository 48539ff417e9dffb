#pragma once
// What the report's date-range dialog offers and how its choices become the
// digits of a MM/DD/YY range text. Plain C++: the dialog shows these.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace penwick {

class Register;

// The month lists, in calendar order.
inline constexpr std::array<std::string_view, 12> kReportMonths = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The two digits of a month name: "Jan" to "Sep" give '0' and '1' to '9',
// "Oct", "Nov" and "Dec" '1' and '0' to '2'. The name is matched exactly;
// `tens` becomes '0' and `ones` is left alone when it matches none.
void MonthToDigits(std::string_view name, char& tens, char& ones);

// "01" to "31", for every month.
std::vector<std::string> ReportDayItems();

// The years the year lists offer: "91" to "94", today's year and the year of
// every row in use whose date has two digits as its characters 7-8, each
// once. The list sorts them itself.
std::vector<std::string> ReportYearItems(const Register& reg, std::string_view todayYear);

}  // namespace penwick
