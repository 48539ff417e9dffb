#pragma once
// The application object "penwick": installs the resources and builds the
// main window.

#include <memory>
#include <string>

#include "framework/Application.h"

namespace penwick {

class MainWindow;

class PenwickApplication : public fw::Application {
 public:
  PenwickApplication();
  penwick::MainWindow* Main() const;
  // Starts as Start does (the About box first), then opens `path` as Open
  // does, from within the message loop, before a recovery copy is offered.
  // False when the window could not be made.
  bool StartOpening(const std::string& path);
  // StartOpening, then the message loop; the exit code.
  int RunOpening(const std::string& path);

 protected:
  std::unique_ptr<fw::Window> InitMainWindow() override;

 private:
  std::string startFile_;
};

}  // namespace penwick
