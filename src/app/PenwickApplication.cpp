#include "PenwickApplication.h"

#include <QApplication>
#include <csignal>

#include "MainWindow.h"
#include "file/FileCommands.h"
#include "framework/Placement.h"
#include "resources/PenwickResources.h"

namespace penwick {

PenwickApplication::PenwickApplication()
    : fw::Application({"penwick", "Penwick", "Registers", "*.pwk"}) {
  // Past a file-size limit (ulimit -f) a write must fail with "File too large"
  // and the save be reported; the default action would end the program and
  // lose the unsaved register.
  std::signal(SIGXFSZ, SIG_IGN);
  InstallResources();
}

penwick::MainWindow* PenwickApplication::Main() const {
  return static_cast<penwick::MainWindow*>(MainWindow());
}

bool PenwickApplication::StartOpening(const std::string& path) {
  if (!Start()) return false;
  // Once the window is on the screen, so that a message about the file
  // opens over it.
  fw::WhenOnScreen(Main()->Widget(), [this, path] {
    if (penwick::MainWindow* main = Main(); main && main->Exists()) OpenFile(*main, path);
  });
  return true;
}

int PenwickApplication::RunOpening(const std::string& path) {
  if (!StartOpening(path)) return 1;
  return QApplication::exec();
}

std::unique_ptr<fw::Window> PenwickApplication::InitMainWindow() {
  return std::make_unique<penwick::MainWindow>();
}

}  // namespace penwick
