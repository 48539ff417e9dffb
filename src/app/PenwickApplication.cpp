#include "PenwickApplication.h"

#include <QApplication>
#include <csignal>

#include "MainWindow.h"
#include "host/LogCategories.h"
#include "resources/PenwickResources.h"

namespace penwick {

PenwickApplication::PenwickApplication()
    : fw::Application({"penwick", "Penwick", "Registers", "*.pwk"}) {
  // Past a file-size limit (ulimit -f) a write must fail with "File too large"
  // and the save be reported; the default action would end the program and
  // lose the unsaved register.
  std::signal(SIGXFSZ, SIG_IGN);
  ConnectCoreLog();
  InstallResources();
}

penwick::MainWindow* PenwickApplication::Main() const {
  return static_cast<penwick::MainWindow*>(MainWindow());
}

bool PenwickApplication::StartOpening(const std::string& path) {
  startFile_ = path;
  return Start();
}

int PenwickApplication::RunOpening(const std::string& path) {
  if (!StartOpening(path)) return 1;
  return QApplication::exec();
}

std::unique_ptr<fw::Window> PenwickApplication::InitMainWindow() {
  auto main = std::make_unique<penwick::MainWindow>();
  main->OpenAtStart(startFile_);
  return main;
}

}  // namespace penwick
