#pragma once
// The application object "penwick": installs the resources and builds the
// main window, whose clock reads the framework's clock service.

#include <memory>
#include <string>

#include "core/Today.h"
#include "framework/Application.h"

namespace penwick {

class MainWindow;

// Today's date from the framework's clock service, for the register core.
class FrameworkClock final : public Clock {
 public:
  CivilDate Today() const override;
};

class PenwickApplication : public fw::Application {
 public:
  PenwickApplication();
  penwick::MainWindow* Main() const;
  // Starts as Start does (the About box first), then opens `path` as Open
  // does, from within the message loop. False when the window could not be made.
  bool StartOpening(const std::string& path);
  // StartOpening, then the message loop; the exit code.
  int RunOpening(const std::string& path);

 protected:
  std::unique_ptr<fw::Window> InitMainWindow() override;

 private:
  FrameworkClock clock_;
};

}  // namespace penwick
