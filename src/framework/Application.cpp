#include "Application.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>

#include "Dialog.h"
#include "Fonts.h"
#include "FrameSettle.h"
#include "PopupKeys.h"
#include "TestSeams.h"
#include "WaylandActivation.h"
#include "Window.h"

namespace fw {
namespace {
Application* gInstance = nullptr;
std::function<void(Window*)> gWindowMade;

// Builds a window's pending parts once `shown` has been painted: the parts
// are made while the user reads the box, not before it appears.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget* shown, Window* pending) : QObject(shown), pending_(pending) {
    shown->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !queued_) {
      queued_ = true;
      // Queued, so that the painted box reaches the screen first; dropped
      // with the box if it closes before (Create builds the parts then).
      QTimer::singleShot(0, this, [window = pending_] { window->BuildPendingParts(); });
    }
    return false;
  }

 private:
  Window* pending_;
  bool queued_ = false;
};

}  // namespace

const ProgramInfo& Program() {
  static const ProgramInfo kNone;
  return gInstance ? gInstance->Info() : kNone;
}

void seams::SetWindowMadeHook(std::function<void(Window*)> hook) {
  gWindowMade = std::move(hook);
}

Application::Application(ProgramInfo info) : info_(std::move(info)) {
  gInstance = this;
  LoadFonts();
  QApplication::setFont(DesktopFont());
  RoutePopupKeys();
  SettleFramesBeforeClose();
  MendWaylandActivation();
  // The main window decides when the program ends, not the last window shown.
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() {
  modeless_.clear();
  main_.reset();
  if (gInstance == this) gInstance = nullptr;
}

Application* Application::Instance() {
  return gInstance;
}

bool Application::Start() {
  main_ = InitMainWindow();
  if (!main_ || !main_->Create()) {
    main_.reset();
    return false;
  }
  main_->Show();
  return true;
}

int Application::Run() {
  if (!Start()) return 1;
  return QApplication::exec();
}

int Application::ExecDialog(std::unique_ptr<Dialog> dialog) {
  if (!dialog || !dialog->Create()) return 2;
  // A box that a window's setup shows (a main window's greeting at start-up)
  // comes before that window's menu bar.
  if (Window* owner = dialog->Parent(); owner && owner->PartsPending() && dialog->Widget())
    new AfterFirstPaint(dialog->Widget(), owner);
  return dialog->RunModal();
}

Window* Application::MakeWindow(std::unique_ptr<Window> window) {
  if (!window || !window->Create()) return nullptr;
  window->Show();
  modeless_.push_back(std::move(window));
  if (gWindowMade) gWindowMade(modeless_.back().get());
  return modeless_.back().get();
}

std::vector<Window*> Application::ModelessWindows() const {
  std::vector<Window*> open;
  for (const auto& window : modeless_)
    if (window->Exists()) open.push_back(window.get());
  return open;
}

void Application::WindowDestroyed(Window* window) {
  // Freed once the event that closed it is over: its own handler may still be running.
  auto it = std::find_if(modeless_.begin(), modeless_.end(),
                         [window](const auto& w) { return w.get() == window; });
  if (it != modeless_.end()) {
    Window* gone = it->release();
    modeless_.erase(it);
    QTimer::singleShot(0, [gone] { delete gone; });
    return;
  }
  if (main_ && window == main_.get()) {
    for (Window* w : ModelessWindows()) w->Close();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  }
}

}  // namespace fw
