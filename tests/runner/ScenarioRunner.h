#pragma once
// Follows a scenario's steps on the running application as a user would: it
// acts through the widgets the user sees and checks what they show. Steps that
// may open a modal window are posted, so that the runner keeps going inside
// the nested loop of that window. An `expect` waits up to 10 seconds. While a
// print job runs, its abort dialog is the window that steps act on.

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ScenarioScript.h"

namespace penwick {
class PenwickApplication;
}

namespace scenario {

// The files of the fixtures folder beside the scenario, read before the runner
// leaves the root account (the checkout may not be readable for others).
using Fixtures = std::map<QString, QByteArray>;

class Runner {
 public:
  Runner(Script script, Fixtures fixtures, penwick::PenwickApplication& app);
  void Begin();
  // After the message loop ended with `exitCode`: the steps that remain.
  [[noreturn]] void AfterEnd(int exitCode);

 private:
  enum class Result { Done, Wait, Fail };

  void tick();
  Result run(const Step& step, std::string& found);
  [[noreturn]] void fail(const Step& step, const std::string& found);
  [[noreturn]] void pass();
  void post(std::function<void()> action);
  bool idle() const { return depth_ == 0 && pending_ == 0; }

  // The window that steps act on: a help window after `in help N`, else the
  // active modal window, else the main window.
  QWidget* target() const;
  QWidget* mainWidget() const;

  Result actions(const Step& step, std::string& found, bool& handled);
  Result checks(const Step& step, std::string& found, bool& handled);
  Result expects(const Step& step, std::string& found, bool& handled);
  Result tableChecks(const Step& step, std::string& found, bool& handled);
  Result fileSteps(const Step& step, std::string& found, bool& handled);
  Result printSteps(const Step& step, std::string& found, bool& handled);
  void setUpPrinting();
  // The abort dialog of a running job, when it is shown.
  QWidget* abortDialog() const;
  // Where the scheduler's capture queue kept the document of `job`.
  QString captured(int job) const;
  Result spokenLine(const Step& step, int line, std::string& found);

  Script script_;
  Fixtures fixtures_;
  penwick::PenwickApplication& app_;
  QTimer timer_;
  std::size_t next_ = 0;
  QElapsedTimer waiting_;
  bool isWaiting_ = false;
  int depth_ = 0;    // posted actions still on the stack
  int pending_ = 0;  // posted actions not yet started
  std::vector<QPointer<QWidget>> helpWindows_;
  int helpTarget_ = 0;  // 0: the active window
  bool holdPrinting_ = false;
  std::string jobUser_;
  int currentJob_ = 0;
};

}  // namespace scenario
