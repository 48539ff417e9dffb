/*
 * Calls the hook, if one is set, then has Qt process its pending events without waiting for more.
 */
#include "PendingMessages.h"

#include <QCoreApplication>

#include "TestSeams.h"

namespace fw {
namespace {
std::function<void()> gDispatchHook;
}

void seams::SetDispatchHook(std::function<void()> hook) {
  gDispatchHook = std::move(hook);
}

void DispatchPendingMessages() {
  if (gDispatchHook) gDispatchHook();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace fw
