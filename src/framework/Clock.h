#pragma once
// The clock service: today's date, the system's unless a test or tool has set
// another one.

#include <QDate>
#include <optional>

namespace fw::clock {

QDate Today();
// From now on Today() answers `date`; std::nullopt goes back to the system's date.
void SetToday(std::optional<QDate> date);

}  // namespace fw::clock
