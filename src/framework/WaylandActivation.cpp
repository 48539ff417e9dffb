#include "WaylandActivation.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace fw {
namespace {

bool TakesTheKeyboard(const QWidget& widget) {
  if (!widget.isWindow()) return false;
  const Qt::WindowType type = widget.windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen &&
         !(widget.windowFlags() & Qt::WindowDoesNotAcceptFocus) &&
         !widget.testAttribute(Qt::WA_ShowWithoutActivating);
}

// Whether Qt has what a request's token comes from: the launcher's token,
// used once, or a focus window's platform window. Qt makes the token from
// the latter without looking whether there still is one (a window on its
// way out may have lost it), and ends by SIGSEGV where there is none.
bool HasToken() {
  const QWindow* focus = QGuiApplication::focusWindow();
  return qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN") || (focus && focus->handle());
}

class ShowActivator : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!TakesTheKeyboard(*widget)) return false;
    // Queued: the show event comes before the window has its role on the
    // compositor, which a request needs.
    QTimer::singleShot(0, widget, [widget = QPointer<QWidget>(widget)] {
      if (widget && widget->isVisible() && widget->windowHandle() && HasToken())
        widget->windowHandle()->requestActivate();
    });
    return false;
  }
};

// With no window active, the one that has the keyboard: QWidget asks the
// platform when the application has none.
void ActivateTheOneWithTheKeyboard() {
  if (QApplication::activeWindow()) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && TakesTheKeyboard(*window) && window->isActiveWindow()) {
      QApplication::setActiveWindow(window);
      return;
    }
  }
}

class LostActivationMender : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Looked at once the deactivation has been taken in.
    if (event->type() == QEvent::WindowDeactivate && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      QTimer::singleShot(0, this, &ActivateTheOneWithTheKeyboard);
    return false;
  }
};

}  // namespace

void MendWaylandActivation() {
  static bool installed = false;
  if (installed || QGuiApplication::platformName() != QLatin1String("wayland")) return;
  installed = true;
  qApp->installEventFilter(new LostActivationMender(qApp));
  if (QLibraryInfo::version() >= QVersionNumber(6, 5)) return;
  // Qt's hook on the focus object is the one connection to that signal with
  // the application as its receiver.
  QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
  qApp->installEventFilter(new ShowActivator(qApp));
}

}  // namespace fw
