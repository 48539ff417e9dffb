// What one run of the program leaves to the next: a job it made and could
// not cancel (it was killed in the middle of the job, or ended while the
// scheduler was stopped) is cancelled by the next print or setup command of
// a later run; and Printer Setup with a read-only HOME names the read-only
// file system. The earlier run is this test program as a child process.
#include <cups/cups.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "MessageLog.h"
#include "SchedulerKit.h"
#include "core/Register.h"
#include "print/JobsToCancel.h"
#include "print/PrintCommands.h"
#include "print/RegisterListing.h"
#include "printerlayer/JobsToCancelFile.h"

namespace {

using namespace printtest;

// The lines of the file of jobs to cancel in `state` (an XDG_STATE_HOME).
QStringList JobsToCancel(const QString& state) {
  QFile file(state + "/penwick/" + penwick::kJobsToCancelFile);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// XDG_STATE_HOME and the scheduler's user as `state` and `user` while it lives.
class RunAs {
 public:
  RunAs(const QString& state, const QString& user)
      : state_(qgetenv("XDG_STATE_HOME")), user_(cupsUser()), as_(user.toStdString()) {
    qputenv("XDG_STATE_HOME", state.toLocal8Bit());
    cupsSetUser(as_.c_str());
  }
  ~RunAs() {
    qputenv("XDG_STATE_HOME", state_);
    cupsSetUser(user_.c_str());
  }

 private:
  QByteArray state_;
  std::string user_;
  std::string as_;
};

struct EarlierRun {
  const char* How;
  bool Killed;       // killed in the middle of the job; else it ends on its own
  bool LaterPrints;  // the later run's command: a print, else Printer Setup
};

void PrintTo(const EarlierRun& run, std::ostream* out) {
  *out << run.How;
}

class LaterRun : public SchedulerTest, public ::testing::WithParamInterface<EarlierRun> {};

TEST_P(LaterRun, CancelsTheJobAnEarlierRunLeft) {
  const EarlierRun& earlier = GetParam();
  OwnScheduler scheduler;
  ASSERT_TRUE(scheduler.Started());
  QTemporaryDir dir(QDir::tempPath() + "/penwick-later-XXXXXX");
  const QString relay = SharedFolder(dir) + "/relay.sock";
  // The scheduler stops at the job's first page break, the job made.
  FakeScheduler fake({"relay", relay, scheduler.Socket(), "stop", "get-job-attributes",
                      QString::number(scheduler.Pid())});
  ASSERT_TRUE(fake.Ready());
  const QString state = dir.path() + "/state";
  const QString user = "later-run-" + QString::number(::getpid());
  {
    ChildRun first("print", {"CUPS_SERVER=" + relay, "XDG_STATE_HOME=" + state,
                             "PENWICK_PRINT_TEST_USER=" + user});
    if (earlier.Killed) {
      QElapsedTimer waited;
      waited.start();
      while (!fake.FaultMet() && waited.elapsed() < 10000) QThread::msleep(20);
      ASSERT_TRUE(fake.FaultMet());
      first.Kill();
    } else {
      ASSERT_TRUE(first.Ended(20000));
      EXPECT_EQ(first.Lines(), QStringList{"The print scheduler does not answer\\r\\n" + relay});
    }
  }
  scheduler.Thaw();
  // What the earlier run left: the job on the scheduler, and in the file.
  EXPECT_EQ(JobsOf(scheduler.Socket(), user).count('\n'), 1);
  const QStringList left = JobsToCancel(state);
  EXPECT_EQ(left.size(), 1);
  EXPECT_TRUE(left.isEmpty() || left.front().contains("\t" + user + "\t"));

  const RunAs later(state, user);
  const SchedulerChosen chosen(relay);
  qint64 toMessage = 0;
  const std::vector<QString> shown = Run(
      [&] {
        if (earlier.LaterPrints) {
          PrintRegister();
        } else {
          penwick::KeepJobsToCancelInStateFolder();
          PrinterSetup(false);
        }
      },
      toMessage);
  EXPECT_EQ(shown, std::vector<QString>{});
  // Cancelled, and so gone from the file; the later run's own print is whole.
  EXPECT_EQ(JobsLeftAfter(scheduler.Socket(), 5000), "");
  EXPECT_EQ(JobsOf(scheduler.Socket(), user), "");
  EXPECT_EQ(JobsToCancel(state), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(EarlierRuns, LaterRun,
                         ::testing::Values(EarlierRun{"killed", true, true},
                                           EarlierRun{"ended", false, false}),
                         [](const auto& info) { return std::string(info.param.How); });

// A scheduler whose job numbers began again gives a number to another job:
// the one of the number kept is not cancelled when it has another title, or
// the title and the time but another owner (as the scheduler names it).
struct OtherJob {
  const char* How;
  const char* Title;  // of the other job; the kept one is the register's
};

void PrintTo(const OtherJob& other, std::ostream* out) {
  *out << other.How;
}

class OtherJobOfTheNumber : public SchedulerTest, public ::testing::WithParamInterface<OtherJob> {};

TEST_P(OtherJobOfTheNumber, IsLeftAlone) {
  OwnScheduler scheduler;
  ASSERT_TRUE(scheduler.Started());
  QProcess lp;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("CUPS_SERVER", scheduler.Socket());
  lp.setProcessEnvironment(environment);
  lp.start("lp", {"-d", "capture", "-H", "hold", "-t", GetParam().Title, "/etc/hostname"});
  ASSERT_TRUE(lp.waitForFinished(10000));
  const QString made = QString::fromLocal8Bit(lp.readAllStandardOutput());
  const int id = made.section("capture-", 1).section(' ', 0, 0).toInt();
  ASSERT_GT(id, 0) << made.toStdString();
  // lp's user, as the scheduler names the owner of the job it made.
  const passwd* account = ::getpwuid(::geteuid());
  ASSERT_NE(account, nullptr);
  const QString owner = QString::fromLocal8Bit(account->pw_name);

  QTemporaryDir dir(QDir::tempPath() + "/penwick-later-XXXXXX");
  const QString state = dir.path() + "/state";
  ASSERT_TRUE(QDir().mkpath(state + "/penwick"));
  const QString user = "later-run-" + QString::number(::getpid());
  ASSERT_NE(user, owner);
  const printer::JobRecord kept{"a run that ended",
                                scheduler.Socket().toStdString(),
                                ippPort(),
                                cupsEncryption(),
                                user.toStdString(),
                                id,
                                penwick::kRegisterDocumentTitle,
                                static_cast<long long>(std::time(nullptr))};
  ASSERT_TRUE(
      printer::JobsToCancelFile((state + "/penwick/" + penwick::kJobsToCancelFile).toStdString())
          .Add(kept));
  const RunAs later(state, user);
  const SchedulerChosen chosen(scheduler.Socket());
  PrintRegister();
  EXPECT_EQ(JobsOf(scheduler.Socket(), owner).count('\n'), 1);
  EXPECT_EQ(JobsToCancel(state), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Kept, OtherJobOfTheNumber,
                         ::testing::Values(OtherJob{"another_title", "not ours"},
                                           OtherJob{"another_owner",
                                                    penwick::kRegisterDocumentTitle}),
                         [](const auto& info) { return std::string(info.param.How); });

TEST(ReadOnlyHome, PrinterSetupNamesTheReadOnlyFileSystem) {
  if (::geteuid() != 0) GTEST_SKIP() << "binding a folder read-only needs root here";
  QTemporaryDir dir(QDir::tempPath() + "/penwick-readonly-XXXXXX");
  const QString home = SharedFolder(dir) + "/home";
  ASSERT_TRUE(QDir().mkpath(home));
  // Writable by its user but for the read-only bind.
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  ASSERT_EQ(::chown(home.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid), 0);
  // nobody's runtime folder, which goes with the test's folder.
  const QString runtime = SharedFolder(dir) + "/runtime";
  ASSERT_TRUE(QDir().mkpath(runtime));
  ASSERT_EQ(::chmod(runtime.toLocal8Bit().constData(), 0700), 0);
  ASSERT_EQ(::chown(runtime.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid), 0);
  ChildRun setup("readonly-setup", {"PENWICK_READONLY_HOME=" + home, "XDG_RUNTIME_DIR=" + runtime});
  ASSERT_TRUE(setup.Ended(20000));
  ASSERT_EQ(setup.ExitCode(), 0);
  EXPECT_EQ(setup.Lines(),
            (QStringList{"home: Read-only file system",
                         "The printer settings could not be saved\\r\\nRead-only file system"}));
  EXPECT_FALSE(QFile::exists(home + "/.cups"));
}

}  // namespace
