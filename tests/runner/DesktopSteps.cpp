// The steps that hand the running application to a check from outside: a
// script that runs a scenario on a real X display (PENWICK_SCENARIO_PLATFORM
// =xcb) reads what the window manager was told and did with xprop and
// xwininfo while the runner waits; and a loss of the active window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWindow>

#include "ScenarioRunner.h"
#include "StepSupport.h"

namespace scenario {

// handoff "NAME": writes the X window id of the window steps act on to the
// file NAME in the folder PENWICK_HANDOFF, then waits (up to the usual ten
// seconds) until the script outside has removed the file.
Runner::Result Runner::OnHandoff(const Step& step, std::string& found) {
  const QString folder = qEnvironmentVariable("PENWICK_HANDOFF");
  if (folder.isEmpty()) {
    found = "PENWICK_HANDOFF names no folder";
    return Result::Fail;
  }
  const QString path = QDir(folder).absoluteFilePath(Arg(step, 0));
  if (handedOff_ == path) {
    if (!QFile::exists(path)) {
      handedOff_.clear();
      return Result::Done;
    }
    found = "the check outside did not remove " + path.toStdString();
    return Result::Wait;
  }
  QWidget* window = Target();
  if (!window || !window->windowHandle()) {
    found = "no window to hand off";
    return Result::Fail;
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    found = "cannot write " + path.toStdString();
    return Result::Fail;
  }
  file.write(QByteArray("0x") + QByteArray::number(window->windowHandle()->winId(), 16) + "\n");
  file.close();
  handedOff_ = path;
  found = "the check outside did not remove " + path.toStdString();
  return Result::Wait;
}

// forgetactive: the application takes it that none of its windows is active
// while the platform still gives the same one the keyboard, as Qt (6.4) may
// under Wayland after a box that closed the moment it had the keyboard.
Runner::Result Runner::OnForgetactive(const Step&, std::string& found) {
  if (!QApplication::activeWindow()) {
    found = "no window is active to forget";
    return Result::Fail;
  }
  QApplication::setActiveWindow(nullptr);
  return Result::Done;
}

}  // namespace scenario
