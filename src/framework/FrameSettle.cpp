#include "FrameSettle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "TestSeams.h"

namespace fw {
namespace {

// A frame comes within one refresh of the screen; under load it may take a
// few. Past this the window closes anyway, as it did before.
constexpr int kLongestWaitMs = 250;

bool gSettling = false;
bool gInstalled = false;  // under Wayland alone
// The window waited for, and whether it has drawn since it last asked for a
// frame: a drawing may ask for another.
QWindow* gWaitedFor = nullptr;
bool gDrawnSince = false;

// Ends `loop` once `window` is told to update: Qt tells a window so only once
// the frame it has asked for has come (or at once when it has asked for none).
class FrameArrival : public QObject {
 public:
  FrameArrival(QWindow* window, QEventLoop& loop) : window_(window), loop_(loop) {
    window_->installEventFilter(this);
  }
  ~FrameArrival() override { window_->removeEventFilter(this); }
  FrameArrival(const FrameArrival&) = delete;
  FrameArrival& operator=(const FrameArrival&) = delete;

  [[nodiscard]] bool Arrived() const { return arrived_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest) return false;
    arrived_ = true;
    loop_.quit();
    return true;  // asked for here; asked for again below if still wanted
  }

 private:
  QWindow* window_;
  QEventLoop& loop_;
  bool arrived_ = false;
};

void WaitForFrame(QWindow* window) {
  gSettling = true;
  gWaitedFor = window;
  QElapsedTimer waited;
  waited.start();
  do {
    gDrawnSince = false;
    QEventLoop loop;
    FrameArrival arrival(window, loop);
    window->requestUpdate();
    QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
    // Not the user's input: the window is closing, and the other windows'
    // keys and clicks wait until it has gone.
    if (!arrival.Arrived()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  } while (gDrawnSince && waited.elapsed() < kLongestWaitMs);
  // A window whose close is refused keeps the repaint the update was for.
  window->requestUpdate();
  gWaitedFor = nullptr;
  gSettling = false;
}

class CloseSettler : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && gWaitedFor && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window()->windowHandle() == gWaitedFor)
      gDrawnSince = true;
    if (event->type() != QEvent::Close || gSettling || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWindow* window = widget->isWindow() ? widget->windowHandle() : nullptr;
    if (window && window->isVisible() && window->handle()) WaitForFrame(window);
    return false;
  }
};

}  // namespace

bool seams::SettlingFrames() {
  return gSettling;
}

void SettleFrames(QWidget* window) {
  if (!gInstalled || gSettling || !window || !window->isWindow() || !window->isVisible()) return;
  QWindow* handle = window->windowHandle();
  if (handle && handle->isVisible() && handle->handle()) WaitForFrame(handle);
}

void SettleFramesBeforeClose() {
  if (gInstalled || QGuiApplication::platformName() != QLatin1String("wayland")) return;
  gInstalled = true;
  qApp->installEventFilter(new CloseSettler(qApp));
}

}  // namespace fw
