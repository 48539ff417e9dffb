/*
 * Holds one message list and one clock for the whole process, each built on first call; callers
 * must start the clock.
 */
#include "MessageLog.h"

namespace printtest {

std::vector<ShownMessage>& Shown() {
  static std::vector<ShownMessage> shown;
  return shown;
}

QStringList ShownTexts() {
  QStringList texts;
  for (const ShownMessage& shown : Shown()) texts << shown.Text;
  return texts;
}

QElapsedTimer& Clock() {
  static QElapsedTimer clock;
  return clock;
}

}  // namespace printtest
