#include "KeyboardHandover.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

namespace scenario {
namespace {

// Far longer than a compositor takes, even on a loaded machine.
constexpr int kLongestWaitMs = 2000;

bool IsWindow(const QWidget& widget) {
  return widget.isWindow() && widget.windowType() != Qt::Popup &&
         widget.windowType() != Qt::ToolTip;
}

bool AnyWindowShown() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
    return window->isVisible() && IsWindow(*window);
  });
}

}  // namespace

KeyboardHandover::KeyboardHandover() {
  QApplication::instance()->installEventFilter(this);
}

bool KeyboardHandover::Waiting() {
  // Active as Qt tells its widgets, not as the platform has heard: under
  // Wayland the window knows at once, the application a round trip later.
  QWidget* active = QApplication::activeWindow();
  std::erase_if(shown_, [active](const Shown& shown) {
    return !shown.Window || !shown.Window->isVisible() || active == shown.Window ||
           shown.Since.elapsed() > kLongestWaitMs;
  });
  if (sinceHidden_.isValid() &&
      (active || !AnyWindowShown() || sinceHidden_.elapsed() > kLongestWaitMs))
    sinceHidden_.invalidate();
  return !shown_.empty() || sinceHidden_.isValid();
}

bool KeyboardHandover::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (!IsWindow(*widget)) return false;
  if (event->type() == QEvent::Show) {
    Shown shown{widget, {}};
    shown.Since.start();
    shown_.push_back(shown);
  } else if (event->type() == QEvent::Hide) {
    sinceHidden_.start();
  }
  return false;
}

}  // namespace scenario
