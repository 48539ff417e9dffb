#pragma once
// The clock service: today's date, the system's unless a test or tool has set
// another one (seams::SetToday, TestSeams.h).

#include <QDate>

namespace fw::clock {

QDate Today();

}  // namespace fw::clock
