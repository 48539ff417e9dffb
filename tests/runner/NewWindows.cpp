#include "NewWindows.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

namespace scenario {
namespace {

// Far longer than a compositor takes, even on a loaded machine.
constexpr int kLongestWaitMs = 2000;

}  // namespace

NewWindows::NewWindows() {
  QApplication::instance()->installEventFilter(this);
}

bool NewWindows::Waiting() {
  // Active as Qt tells its widgets, not as the platform has heard: under
  // Wayland the window knows at once, the application a round trip later.
  std::erase_if(waiting_, [](const Shown& shown) {
    return !shown.Window || !shown.Window->isVisible() ||
           QApplication::activeWindow() == shown.Window || shown.Since.elapsed() > kLongestWaitMs;
  });
  return !waiting_.empty();
}

bool NewWindows::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (event->type() == QEvent::Show && widget->isWindow() && widget->windowType() != Qt::Popup &&
      widget->windowType() != Qt::ToolTip) {
    Shown shown{widget, {}};
    shown.Since.start();
    waiting_.push_back(shown);
  }
  return false;
}

}  // namespace scenario
