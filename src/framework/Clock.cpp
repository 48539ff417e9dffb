/*
 * A file-wide override wins over the system date; setting nullopt restores the latter.
 */
#include "Clock.h"

#include <optional>

#include "TestSeams.h"

namespace fw {
namespace {
std::optional<QDate> gToday;
}

QDate clock::Today() {
  return gToday.value_or(QDate::currentDate());
}

void seams::SetToday(std::optional<QDate> date) {
  gToday = date;
}

}  // namespace fw
