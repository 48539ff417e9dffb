// Printing and Printer Setup against schedulers that fail: one that does not
// answer, answers a byte a second, answers garbage or a malformed answer,
// closes the connection, is not there, refuses, or is stopped (SIGSTOP) in
// the middle of a job. Each case checks the message and the time to it, that
// the window repaints while the scheduler is waited for, and that no job of
// ours is left in the queue.
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "MessageLog.h"
#include "core/Register.h"
#include "framework/Window.h"
#include "print/PrintCommands.h"
#include "printerlayer/AbortDialog.h"
#include "printerlayer/CupsDestination.h"
#include "printerlayer/CupsPrinterContext.h"
#include "printerlayer/KeptJobs.h"
#include "printerlayer/LinePrinter.h"

namespace {

const QString kSource = QStringLiteral(PENWICK_SOURCE_DIR);
// A scheduler that does not answer is told within this, from the command.
constexpr qint64 kAnswerBound = 5000;

// Counts the window's repaints, and asks for one every 50 ms.
class Repaints : public QObject {
 public:
  explicit Repaints(QWidget* widget) : widget_(widget) {
    widget_->installEventFilter(this);
    QObject::connect(&ask_, &QTimer::timeout, [this] { widget_->update(); });
    ask_.start(50);
  }
  ~Repaints() override { widget_->removeEventFilter(this); }
  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Offscreen, an update is asked for and carried out without a paint.
    if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest) ++count_;
    return false;
  }

 private:
  QWidget* widget_;
  QTimer ask_;
  int count_ = 0;
};

// A folder every account may reach (the scheduler's helpers run as lp).
QString sharedFolder(QTemporaryDir& dir) {
  QFile::setPermissions(
      dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
  return dir.path();
}

// The test's fake scheduler, ended by its process id.
class FakeScheduler {
 public:
  FakeScheduler(const QString& mode, const QString& socket) {
    process_.start("python3", {kSource + "/tests/print/fake_scheduler.py", mode, socket});
    ready_ = process_.waitForReadyRead(10000) && process_.readLine().trimmed() == "ready";
  }
  ~FakeScheduler() {
    process_.kill();
    process_.waitForFinished(5000);
  }
  bool Ready() const { return ready_; }

 private:
  QProcess process_;
  bool ready_ = false;
};

// A private CUPS scheduler of the test's own, which the test may stop and
// let go on (SIGSTOP, SIGCONT by its process id).
class OwnScheduler {
 public:
  OwnScheduler() : dir_(QDir::tempPath() + "/penwick-fault-XXXXXX") {
    folder_ = sharedFolder(dir_) + "/scheduler";
    started_ = QProcess::execute(kSource + "/scripts/print-scheduler.sh", {"start", folder_}) == 0;
    QFile pid(folder_ + "/cupsd.pid");
    if (started_ && pid.open(QIODevice::ReadOnly)) pid_ = pid.readAll().trimmed().toInt();
  }
  ~OwnScheduler() {
    Thaw();
    QProcess::execute(kSource + "/scripts/print-scheduler.sh", {"stop", folder_});
  }
  bool Started() const { return started_ && pid_ > 0; }
  QString Socket() const { return folder_ + "/cups.sock"; }
  void Freeze() { ::kill(pid_, SIGSTOP); }
  void Thaw() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
  }

 private:
  QTemporaryDir dir_;
  QString folder_;
  bool started_ = false;
  pid_t pid_ = 0;
};

// Talks to `socket` while it lives.
class SchedulerChosen {
 public:
  explicit SchedulerChosen(const QString& socket) : socket_(socket.toStdString()) {
    cupsSetServer(socket_.c_str());
  }
  ~SchedulerChosen() { cupsSetServer(nullptr); }

 private:
  std::string socket_;
};

// What `lpstat -o` lists for our user on `socket`.
QString jobsOfOurs(const QString& socket) {
  QProcess lpstat;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("CUPS_SERVER", socket);
  lpstat.setProcessEnvironment(environment);
  lpstat.start("lpstat", {"-o"});
  lpstat.waitForFinished(10000);
  QString ours;
  for (const QString& line : QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split('\n'))
    if (line.contains(QString::fromLocal8Bit(cupsUser()))) ours += line + '\n';
  return ours;
}

// Waits, dispatching, until no job of ours is left on `socket` (at most `ms`).
QString jobsLeftAfter(const QString& socket, int ms) {
  QElapsedTimer waited;
  waited.start();
  QString left = jobsOfOurs(socket);
  while (!left.isEmpty() && waited.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(100);
    left = jobsOfOurs(socket);
  }
  return left;
}

// The state of this process's job of that title once it has ended, or after
// `ms`; 0 when there is none.
int finalState(const std::string& title, int ms) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 1, CUPS_WHICHJOBS_ALL);
    int state = 0;
    for (int i = 0; i < count; ++i)
      if (title == jobs[i].title) state = jobs[i].state;
    cupsFreeJobs(count, jobs);
    if (state >= IPP_JSTATE_CANCELED || waited.elapsed() > ms) return state;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(100);
  }
}

std::vector<std::string> pages(int count) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(count) * 63);
  for (int i = 0; i < count * 63; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

class SchedulerFault : public ::testing::Test {
 protected:
  void SetUp() override {
    printtest::Shown().clear();
    owner_ = std::make_unique<fw::Window>(nullptr, "owner");
    ASSERT_TRUE(owner_->Create());
    owner_->Show();
  }

  // Runs `command`; the messages it showed, and the time from its start to the first.
  std::vector<QString> run(const std::function<void()>& command, qint64& toFirst) {
    printtest::Shown().clear();
    const qint64 started = printtest::Clock().elapsed();
    command();
    std::vector<QString> texts;
    for (const auto& shown : printtest::Shown()) texts.push_back(shown.Text);
    toFirst = printtest::Shown().empty() ? -1 : printtest::Shown().front().At - started;
    return texts;
  }

  void printRegister() {
    penwick::Register reg;
    penwick::PrintRegisterFrom(reg, *owner_);
  }
  void setup() {
    printer::LinePrinter printer(owner_.get());
    printer.Setup(owner_.get());
  }

  std::unique_ptr<fw::Window> owner_;
};

struct FakeCase {
  const char* mode;
  const char* message;  // before the scheduler's address
  bool waits;           // the scheduler is waited for until the deadline
};

void PrintTo(const FakeCase& fault, std::ostream* out) {
  *out << fault.mode;
}

class FakeSchedulerFault : public SchedulerFault, public ::testing::WithParamInterface<FakeCase> {};

TEST_P(FakeSchedulerFault, PrintAndSetupSayWhatHappenedInTime) {
  const FakeCase& fault = GetParam();
  QTemporaryDir dir(QDir::tempPath() + "/penwick-fake-XXXXXX");
  const QString socket = sharedFolder(dir) + "/fake.sock";
  const FakeScheduler fake(fault.mode, socket);
  ASSERT_TRUE(fake.Ready());
  const SchedulerChosen chosen(socket);
  const QString wanted = QString(fault.message) + "\r\n" + socket;
  for (const bool printing : {true, false}) {
    Repaints repaints(owner_->Widget());
    qint64 toMessage = 0;
    const std::vector<QString> shown =
        run([&] { printing ? printRegister() : setup(); }, toMessage);
    EXPECT_EQ(shown, std::vector<QString>{wanted}) << (printing ? "printing" : "setup");
    EXPECT_LE(toMessage, kAnswerBound);
    // Repainted while it waited for the deadline (asked every 50 ms).
    if (fault.waits) {
      EXPECT_GE(repaints.Count(), 10) << (printing ? "printing" : "setup");
    }
    EXPECT_TRUE(owner_->Widget()->isEnabled());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FakeSchedulerFault,
    ::testing::Values(
        FakeCase{"silent", "The print scheduler does not answer", true},
        FakeCase{"slow", "The print scheduler does not answer", true},
        FakeCase{"garbage", "The print scheduler gave an answer that cannot be read", false},
        FakeCase{"badipp", "The print scheduler gave an answer that cannot be read", false}),
    [](const auto& info) { return std::string(info.param.mode); });

TEST_F(SchedulerFault, UnreachableSchedulersSayWhy) {
  QTemporaryDir dir(QDir::tempPath() + "/penwick-unreachable-XXXXXX");
  const QString folder = sharedFolder(dir);
  // A socket that no one listens on.
  const QString refusing = folder + "/refusing.sock";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", refusing.toLocal8Bit().data());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const FakeScheduler closing("close", folder + "/closing.sock");
  ASSERT_TRUE(closing.Ready());
  const struct {
    QString socket;
    const char* reason;
  } cases[] = {
      {folder + "/missing.sock", "No such file or directory"},
      {refusing, "Connection refused"},
      {folder + "/closing.sock", "The connection was closed before an answer"},
  };
  for (const auto& c : cases) {
    const SchedulerChosen chosen(c.socket);
    for (const bool printing : {true, false}) {
      qint64 toMessage = 0;
      const std::vector<QString> shown =
          run([&] { printing ? printRegister() : setup(); }, toMessage);
      EXPECT_EQ(shown, std::vector<QString>{QString("The print scheduler cannot be reached\r\n") +
                                            c.reason})
          << c.reason << (printing ? ", printing" : ", setup");
      EXPECT_LE(toMessage, kAnswerBound);
    }
  }
  ::close(fd);
}

TEST_F(SchedulerFault, StoppedBeforeTheCommandIsToldInTime) {
  OwnScheduler scheduler;
  ASSERT_TRUE(scheduler.Started());
  const SchedulerChosen chosen(scheduler.Socket());
  scheduler.Freeze();
  const QString wanted = "The print scheduler does not answer\r\n" + scheduler.Socket();
  for (const bool printing : {true, false}) {
    Repaints repaints(owner_->Widget());
    qint64 toMessage = 0;
    EXPECT_EQ(run([&] { printing ? printRegister() : setup(); }, toMessage),
              std::vector<QString>{wanted});
    EXPECT_LE(toMessage, kAnswerBound);
    EXPECT_GE(repaints.Count(), 10);
  }
  scheduler.Thaw();
  EXPECT_EQ(jobsLeftAfter(scheduler.Socket(), 5000), "");
}

// Stopped with the job made, at its first page break; let go after the
// message: the job is cancelled once the scheduler answers again.
TEST_F(SchedulerFault, StoppedMidJobLeavesNoJob) {
  OwnScheduler scheduler;
  ASSERT_TRUE(scheduler.Started());
  const SchedulerChosen chosen(scheduler.Socket());
  for (const bool cancel : {false, true}) {
    Repaints repaints(owner_->Widget());
    qint64 toMessage = 0;
    qint64 stopped = 0;  // when the scheduler was stopped
    const std::vector<QString> shown = run(
        [&] {
          printer::LinePrinter printer(owner_.get());
          ASSERT_TRUE(printer.Start("stopped", owner_.get()));
          scheduler.Freeze();
          stopped = printtest::Clock().elapsed();
          // The abort dialog's Cancel, pressed while the page break waits.
          QTimer press;
          press.setSingleShot(true);
          QObject::connect(&press, &QTimer::timeout, [] {
            if (printer::ActiveAbortDialog)
              if (auto* button = printer::ActiveAbortDialog->Widget()->findChild<QPushButton*>())
                button->click();
          });
          if (cancel) press.start(500);
          for (const std::string& line : pages(2)) printer.WriteLn(line);
          printer.Finish();
        },
        toMessage);
    if (cancel) {
      EXPECT_EQ(shown, std::vector<QString>{"The application has terminated the print job"});
    } else {
      EXPECT_EQ(shown, std::vector<QString>{"The print scheduler does not answer\r\n" +
                                            scheduler.Socket()});
      EXPECT_GE(repaints.Count(), 10);
    }
    ASSERT_FALSE(printtest::Shown().empty());
    // From the stop (the Cancel comes 500 ms after it).
    EXPECT_LE(printtest::Shown().front().At - stopped, cancel ? 1500 : kAnswerBound);
    EXPECT_TRUE(owner_->Widget()->isEnabled());
    EXPECT_EQ(printer::ActiveAbortDialog, nullptr);
    scheduler.Thaw();
    EXPECT_EQ(jobsLeftAfter(scheduler.Socket(), 5000), "")
        << (cancel ? "cancelled" : "not cancelled");
  }
}

// Stopped after the printer was found, so that the job is asked for and not
// answered for: once it goes on, the scheduler makes no job of it.
TEST_F(SchedulerFault, JobAskedForWhileStoppedIsNeverMade) {
  OwnScheduler scheduler;
  ASSERT_TRUE(scheduler.Started());
  const SchedulerChosen chosen(scheduler.Socket());
  printer::PrinterDestination destination;
  printer::SchedulerProblem problem;
  ASSERT_EQ(printer::FindDefaultDestination(destination, nullptr, problem),
            printer::DestinationLookup::Found);
  scheduler.Freeze();
  {
    printer::CupsPrinterContext context(destination);
    printer::EscapeInput title;
    title.Text = "asked while stopped";
    EXPECT_EQ(context.DoEscape(printer::Escape::StartDoc, title), printer::SpNoAnswer);
  }
  scheduler.Thaw();
  // What it would have made by now, it has.
  EXPECT_EQ(finalState("asked while stopped", 3000), 0);
  EXPECT_EQ(jobsOfOurs(scheduler.Socket()), "");
}

}  // namespace
