#include "Placement.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace fw {
namespace {

// Waits for the window's first expose (or the time-out), runs the action
// once and goes.
class ExposeWatch : public QObject {
 public:
  ExposeWatch(QWindow* window, std::function<void()> then)
      : QObject(window), window_(window), then_(std::move(then)) {
    window->installEventFilter(this);
    QTimer::singleShot(2000, this, [this] { finish(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt marks the window exposed once the event has been delivered.
    if (watched == window_ && event->type() == QEvent::Expose)
      QTimer::singleShot(0, this, [this] {
        if (window_->isExposed()) finish();
      });
    return false;
  }

 private:
  void finish() {
    if (done_) return;
    done_ = true;
    window_->removeEventFilter(this);
    deleteLater();
    then_();
  }

  QWindow* window_;
  std::function<void()> then_;
  bool done_ = false;
};

}  // namespace

void WhenOnScreen(QWidget* widget, std::function<void()> then) {
  QWidget* window = widget ? widget->window() : nullptr;
  QWindow* handle = window ? window->windowHandle() : nullptr;
  if (!handle || handle->isExposed()) {
    if (window) QTimer::singleShot(0, window, std::move(then));
    return;
  }
  new ExposeWatch(handle, std::move(then));
}

}  // namespace fw
