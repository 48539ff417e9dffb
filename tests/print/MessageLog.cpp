#include "MessageLog.h"

namespace printtest {

std::vector<ShownMessage>& Shown() {
  static std::vector<ShownMessage> shown;
  return shown;
}

QElapsedTimer& Clock() {
  static QElapsedTimer clock;
  return clock;
}

}  // namespace printtest
