#include "Application.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "Dialog.h"
#include "Fonts.h"
#include "Window.h"

namespace fw {
namespace {
Application* gInstance = nullptr;
}

Application::Application(std::string name) : name_(std::move(name)) {
  gInstance = this;
  LoadFonts();
  QApplication::setFont(DesktopFont());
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
  return dialog->RunModal();
}

Window* Application::MakeWindow(std::unique_ptr<Window> window) {
  if (!window || !window->Create()) return nullptr;
  window->Show();
  modeless_.push_back(std::move(window));
  if (windowMade_) windowMade_(modeless_.back().get());
  return modeless_.back().get();
}

std::vector<Window*> Application::ModelessWindows() const {
  std::vector<Window*> open;
  for (const auto& window : modeless_)
    if (window->Exists()) open.push_back(window.get());
  return open;
}

void Application::windowDestroyed(Window* window) {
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
