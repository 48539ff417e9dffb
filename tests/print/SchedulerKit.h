#pragma once
// What the tests of failing schedulers share: a window that counts its
// repaints, the fake scheduler and the relay (fake_scheduler.py), a private
// CUPS scheduler of the test's own that may be stopped (SIGSTOP) and let go
// on, the choice of the scheduler to talk to, the jobs of ours left on one,
// and a fixture that runs a command and notes the messages it showed.

#include <sys/types.h>

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Window.h"

class QWidget;

// Messages read as text in a failure's report.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace printtest {

extern const QString kSource;
// A scheduler that does not answer is told within this, from the command.
inline constexpr qint64 kAnswerBound = 5000;

// Counts the window's repaints, and asks for one every 50 ms; a window
// that goes meanwhile is let be.
class Repaints : public QObject {
 public:
  explicit Repaints(QWidget* widget);
  ~Repaints() override;
  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override;

 private:
  QPointer<QWidget> widget_;
  QTimer ask_;
  int count_ = 0;
};

// The folder of `dir`, made reachable by every account (the scheduler's
// helpers run as lp).
QString SharedFolder(QTemporaryDir& dir);

// fake_scheduler.py with these arguments, ended by its process id.
class FakeScheduler {
 public:
  explicit FakeScheduler(const QStringList& arguments);
  ~FakeScheduler();
  bool Ready() const { return ready_; }
  // Whether a relay's request has met its fault so far.
  bool FaultMet();

 private:
  QProcess process_;
  QByteArray said_;
  bool ready_ = false;
};

// A private CUPS scheduler of the test's own, which the test may stop and
// let go on (SIGSTOP, SIGCONT by its process id).
class OwnScheduler {
 public:
  OwnScheduler();
  ~OwnScheduler();
  bool Started() const { return started_ && pid_ > 0; }
  QString Socket() const { return folder_ + "/cups.sock"; }
  pid_t Pid() const { return pid_; }
  void Freeze();
  void Thaw();

 private:
  QTemporaryDir dir_;
  QString folder_;
  bool started_ = false;
  pid_t pid_ = 0;
};

// Talks to `socket` while it lives.
class SchedulerChosen {
 public:
  explicit SchedulerChosen(const QString& socket);
  ~SchedulerChosen();

 private:
  std::string socket_;
};

// What `lpstat -o` lists for `user` on `socket`: the jobs that have not ended.
QString JobsOf(const QString& socket, const QString& user);
// The same for our user.
QString JobsOfOurs(const QString& socket);
// Waits, dispatching, until no job of ours is left on `socket` (at most `ms`).
QString JobsLeftAfter(const QString& socket, int ms);

// The state of this process's job of that title once it has ended, or after
// `ms`; 0 when there is none.
int FinalState(const std::string& title, int ms);

// File > Printer Setup's printer object, owned by `owner`; OK when its
// dialog shows when `ok`, else Cancel.
void RunPrinterSetup(fw::Window& owner, bool ok);

// This test program run as a child process playing `part` (PrintTestMain.cpp),
// with `environment` ("NAME=VALUE") added to its own; killed when it goes.
class ChildRun {
 public:
  ChildRun(const QString& part, const QStringList& environment);
  ~ChildRun();
  // Waits until it has ended, at most `ms`: whether it has.
  bool Ended(int ms);
  void Kill();
  int ExitCode() const { return process_.exitCode(); }
  // What it printed, one line each.
  QStringList Lines();

 private:
  QProcess process_;
};

// `count` pages of lines.
std::vector<std::string> Pages(int count);

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Runs `command`; the messages it showed, and the time from its start to the first.
  std::vector<QString> Run(const std::function<void()>& command, qint64& toFirst);

  // File > Print Register of a register of two pages.
  void PrintRegister();
  // File > Printer Setup; OK when its dialog shows when `ok`, else Cancel.
  void PrinterSetup(bool ok = false);

  std::unique_ptr<fw::Window> owner_;
};

}  // namespace printtest
