#pragma once
// The application object: the program's info (ProgramInfo.h), the main
// window (built by a hook), the message loop, the modal-dialog service and the
// make-window service for modeless windows. When the main window has been
// destroyed, every modeless window goes with it and the message loop ends
// with exit code 0.

#include <memory>
#include <string>
#include <vector>

#include "ProgramInfo.h"

namespace fw {

class Dialog;
class Window;

class Application {
 public:
  // `info` is what Program() answers from now on.
  explicit Application(ProgramInfo info);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Instance();
  const ProgramInfo& Info() const { return info_; }

  // Builds, creates and shows the main window. False when it could not be made.
  bool Start();
  // Start, then the message loop; the exit code.
  int Run();

  // Runs `dialog` modally and frees it: 1 for OK, 2 for Cancel or a dialog
  // that could not be created. Needs no application object (a command's
  // test runs its dialogs without one).
  static int ExecDialog(std::unique_ptr<Dialog> dialog);
  // Creates and shows a modeless window, which lives until it is closed or the
  // main window goes. Nullptr (and the object freed) when creation fails.
  Window* MakeWindow(std::unique_ptr<Window> window);

  Window* MainWindow() const { return main_.get(); }
  // Modeless windows that are open, oldest first.
  std::vector<Window*> ModelessWindows() const;

 protected:
  // The hook that builds the main window.
  virtual std::unique_ptr<Window> InitMainWindow() = 0;

 private:
  friend class Window;
  void WindowDestroyed(Window* window);

  ProgramInfo info_;
  std::unique_ptr<Window> main_;
  std::vector<std::unique_ptr<Window>> modeless_;
};

}  // namespace fw
