#include "Clock.h"

namespace fw::clock {
namespace {
std::optional<QDate> gToday;
}

QDate Today() {
  return gToday.value_or(QDate::currentDate());
}
void SetToday(std::optional<QDate> date) {
  gToday = date;
}

}  // namespace fw::clock
