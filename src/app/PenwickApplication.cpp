#include "PenwickApplication.h"

#include <csignal>

#include "MainWindow.h"
#include "framework/Clock.h"
#include "resources/PenwickResources.h"

namespace penwick {

CivilDate FrameworkClock::Today() const {
  const QDate today = fw::clock::Today();
  return {today.year(), today.month(), today.day()};
}

PenwickApplication::PenwickApplication() : fw::Application("penwick") {
  // Past a file-size limit (ulimit -f) a write must fail with "File too large"
  // and the save be reported; the default action would end the program and
  // lose the unsaved register.
  std::signal(SIGXFSZ, SIG_IGN);
  InstallResources();
}

penwick::MainWindow* PenwickApplication::Main() const {
  return static_cast<penwick::MainWindow*>(MainWindow());
}

std::unique_ptr<fw::Window> PenwickApplication::InitMainWindow() {
  return std::make_unique<penwick::MainWindow>(clock_);
}

}  // namespace penwick
