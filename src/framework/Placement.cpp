/*
 * Puts off work until a top-level window is really exposed, and uses that to centre one window
 * over another. WhenOnScreen hangs an ExposeWatch on the window as its child; event filters on the
 * widget and its native window, with a timer as the fallback, all lead to Finish, which runs the
 * action at most once. AwaitsScreen finds pending watches among the window's children, so no
 * separate list is kept. PlaceOver centres at once and, for an owner not yet exposed, once more
 * from such a watch.
 */
#include "Placement.h"

#include <algorithm>

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace fw {
namespace {

// Waits for the window to be shown and then exposed (or for the time-out),
// runs the action once and goes. It goes with the window.
class ExposeWatch : public QObject {
 public:
  ExposeWatch(QWidget* window, std::function<void()> then)
      : QObject(window), window_(window), then_(std::move(then)) {
    window->installEventFilter(this);
    // The native window may exist already, in which case no further Show event need come to lead
    // to it.
    WatchHandle();
    QTimer::singleShot(2000, this, [this] { Finish(); });
  }
  bool Done() const { return done_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The native window exists once the widget is shown.
    if (watched == window_ && event->type() == QEvent::Show) WatchHandle();
    // Qt marks the window exposed once the event has been delivered.
    if (watched == handle_ && event->type() == QEvent::Expose)
      QTimer::singleShot(0, this, [this] {
        // An expose event also comes when a window stops being exposed, so the state itself is
        // asked.
        if (handle_ && handle_->isExposed()) Finish();
      });
    return false;
  }

 private:
  void WatchHandle() {
    QWindow* handle = window_->windowHandle();
    if (!handle || handle == handle_) return;
    handle_ = handle;
    handle->installEventFilter(this);
    if (handle->isExposed()) QTimer::singleShot(0, this, [this] { Finish(); });
  }
  void Finish() {
    // An expose and the time-out can both be queued; the first to run wins.
    if (done_) return;
    done_ = true;
    window_->removeEventFilter(this);
    if (handle_) handle_->removeEventFilter(this);
    // Only queued: the object, and then_ within it, must last through the call below.
    deleteLater();
    then_();
  }

  QWidget* window_;
  QWindow* handle_ = nullptr;
  std::function<void()> then_;
  bool done_ = false;
};

}  // namespace

void WhenOnScreen(QWidget* widget, std::function<void()> then) {
  if (QWidget* window = widget ? widget->window() : nullptr)
    new ExposeWatch(window, std::move(then));
}

bool OnScreen(const QWidget* widget) {
  const QWidget* window = widget ? widget->window() : nullptr;
  const QWindow* handle = window ? window->windowHandle() : nullptr;
  return window && window->isVisible() && handle && handle->isExposed();
}

bool AwaitsScreen(const QWidget* widget) {
  const QWidget* window = widget ? widget->window() : nullptr;
  if (!window) return false;
  for (const QObject* child : window->children()) {
    // ExposeWatch has no Q_OBJECT macro, so qobject_cast cannot pick it out.
    const auto* watch = dynamic_cast<const ExposeWatch*>(child);
    if (watch && !watch->Done()) return true;
  }
  return false;
}

namespace {

void CentreOver(QWidget& window, const QWidget& owner) {
  const QRect over = owner.frameGeometry();
  QRect frame = window.frameGeometry();
  frame.moveCenter(over.center());
  if (const QScreen* screen = owner.screen()) {
    const QRect area = screen->availableGeometry();
    // Right and bottom come first so that a frame larger than the area keeps its top left corner
    // in view. In an area from 0 to 1919, a frame 400 wide with its right edge at 2100 is moved to
    // 1520 through 1919.
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
  }
  window.move(frame.topLeft());
}

}  // namespace

void PlaceOver(QWidget* window, QWidget* owner) {
  QWidget* ownerWindow = owner ? owner->window() : nullptr;
  if (!window || !ownerWindow) return;
  CentreOver(*window, *ownerWindow);
  if (OnScreen(ownerWindow)) return;
  WhenOnScreen(ownerWindow,
               [moved = QPointer<QWidget>(window), over = QPointer<QWidget>(ownerWindow)] {
                 if (moved && over) CentreOver(*moved, *over);
               });
}

}  // namespace fw
