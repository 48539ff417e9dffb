/*
 * Repaints by running Qt's pending events without the user's input, and holds a window open with
 * an event filter that swallows Close on its widget, which CloseHeld ties to a scope.
 */
#include "SchedulerWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "framework/Window.h"

namespace printer {
namespace {

class CloseBlocker : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    return true;
  }
};

// Made once the application exists, and kept for its whole run.
CloseBlocker& TheCloseBlocker() {
  static auto* blocker = new CloseBlocker;
  return *blocker;
}

}  // namespace

bool RepaintWhileWaiting() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return true;
}

// One shared filter serves every window, and Qt keeps it at most once on a widget, so holds do not
// add up: one release ends them.
void HoldClose(fw::Window* window, bool hold) {
  if (!window || !window->Widget()) return;
  if (hold)
    window->Widget()->installEventFilter(&TheCloseBlocker());
  else
    window->Widget()->removeEventFilter(&TheCloseBlocker());
}

CloseHeld::CloseHeld(fw::Window* window) : window_(window) {
  HoldClose(window_, true);
}

CloseHeld::~CloseHeld() {
  HoldClose(window_, false);
}

}  // namespace printer
