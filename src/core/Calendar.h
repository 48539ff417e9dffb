#pragma once
// Dates of the calendar and the texts a register writes them as: MM/DD/YY
// with a two-digit year, read as 1969-1999 for 69-99 and 2000-2068 for
// 00-68. A row's date is a text and files may hold any text there; these
// say whether a text is a real date and which one.

#include <optional>
#include <string>
#include <string_view>

namespace penwick {

struct CivilDate {
  int Year = 1991;  // full year
  int Month = 1;    // 1..12
  int Day = 1;      // 1..31

  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

inline constexpr int kFirstYear = 1969;  // the window of two-digit years
inline constexpr int kLastYear = 2068;

// The full year of a two-digit year 0..99.
int FullYear(int twoDigitYear);
// Whether the day exists: 02/29 in leap years only, and so on.
[[nodiscard]] bool IsRealDate(int year, int month, int day);

// A date as typed: M/D/YY, MM/DD/YY, M/D/YYYY or MM/DD/YYYY, digits only
// around the slashes. Nothing for any other text, a day that does not exist,
// or a four-digit year outside the window (two digits could not keep it).
[[nodiscard]] std::optional<CivilDate> ParseTypedDate(std::string_view text);
// A date as a row stores it, exactly MM/DD/YY; nothing for any other text.
[[nodiscard]] std::optional<CivilDate> ParseStoredDate(std::string_view text);

// "MM/DD/YY", as a row stores the date.
std::string StoredDateText(CivilDate date);
// "YYYY-MM-DD".
std::string IsoDateText(CivilDate date);

}  // namespace penwick
