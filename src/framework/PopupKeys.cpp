#include "PopupKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace fw {
namespace {

class PopupKeyRouter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      // Qt offers every key press as a shortcut first, to the control with
      // the focus and on to its parents; while a list is open that is the
      // list's, which may take the key (Escape closes it) before the press
      // itself comes. The first offer of a press tells where it began.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (offered_ != key) {
        offered_ = key;
        offeredInPopup_ = QApplication::activePopupWidget() != nullptr;
      }
      return false;
    }
    if (!event->spontaneous() || !watched->isWindowType()) return false;
    if (event->type() == QEvent::KeyRelease) offered_ = 0;  // a press taken as a shortcut
    if (event->type() != QEvent::KeyPress) return false;
    // The press as the desktop delivered it to a window.
    auto* key = static_cast<QKeyEvent*>(event);
    const bool beganInPopup = offered_ == key->key() && offeredInPopup_;
    offered_ = 0;
    if (!beganInPopup) return false;
    QWidget* popup = QApplication::activePopupWidget();
    if (popup && popup->windowHandle() == watched) return false;
    // The list closed on the key: it was the list's, not the window's below.
    if (!popup) return true;
    QWidget* receiver = popup->focusWidget() ? popup->focusWidget() : popup;
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                   key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                   key->isAutoRepeat(), key->count(), key->device());
    QApplication::sendEvent(receiver, &copy);
    return true;
  }

 private:
  int offered_ = 0;  // the key of the press now being offered as a shortcut; 0: none
  bool offeredInPopup_ = false;
};

}  // namespace

void RoutePopupKeys() {
  static PopupKeyRouter* router = nullptr;
  if (router) return;
  router = new PopupKeyRouter(qApp);
  qApp->installEventFilter(router);
}

}  // namespace fw
