// Printing and Printer Setup through a relay to a real scheduler that fails
// at one request of the command, each request in turn: while printing, the
// answer to it never ends (a byte every 5 ms); during Printer Setup, the
// scheduler is stopped (SIGSTOP) before the request reaches it. Whichever
// request it is, the command ends with "The print scheduler does not answer"
// in time while the window repaints, and leaves nothing behind: no job of
// ours in the queue, no option stored. A request number past the command's
// last meets no fault, and the command does what it does. A spool that is
// full when the document comes leaves no job either. While Printer Setup
// waits, its window cannot be closed under it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "MessageLog.h"
#include "SchedulerKit.h"
#include "printerlayer/LinePrinter.h"

namespace {

using namespace printtest;

// Past the last request of either command (the last case checks it).
constexpr int kLastRequest = 14;

class RelayTest : public SchedulerTest {
 protected:
  void PrintTwoPages(const std::string& title) {
    printer::LinePrinter printer(owner_.get());
    if (!printer.Start(title, owner_.get())) return;
    for (const std::string& line : Pages(2)) printer.WriteLn(line);
    printer.Finish();
  }
};

class RelayFault : public RelayTest, public ::testing::WithParamInterface<int> {};

QString noAnswer(const QString& socket) {
  return "The print scheduler does not answer\r\n" + socket;
}

TEST_P(RelayFault, PrintingMeetsAnAnswerWithoutEnd) {
  const int at = GetParam();
  const QString scheduler = qEnvironmentVariable("CUPS_SERVER");
  QTemporaryDir dir(QDir::tempPath() + "/penwick-relay-XXXXXX");
  const QString relay = SharedFolder(dir) + "/relay.sock";
  FakeScheduler fake({"relay", relay, scheduler, "trickle", QString::number(at)});
  ASSERT_TRUE(fake.Ready());
  const std::string title = "relay trickle " + std::to_string(at);
  Repaints repaints(owner_->Widget());
  qint64 toMessage = 0;
  std::vector<QString> shown;
  {
    const SchedulerChosen chosen(relay);
    shown = Run([&] { PrintTwoPages(title); }, toMessage);
  }
  // What follows asks the scheduler itself.
  if (!fake.FaultMet()) {
    EXPECT_EQ(shown, std::vector<QString>{});
    EXPECT_EQ(FinalState(title, 10000), 9);  // completed
    return;
  }
  EXPECT_LT(at, kLastRequest);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), noAnswer(relay));
  // A job that could not start says so too.
  if (shown.size() > 1) {
    EXPECT_EQ(shown, (std::vector<QString>{noAnswer(relay), "Cannot start the printer"}));
  }
  RecordProperty("ms_to_message", toMessage);
  EXPECT_LE(toMessage, kAnswerBound);
  EXPECT_GE(repaints.Count(), 10);
  EXPECT_EQ(JobsLeftAfter(scheduler, 5000), "");
}

TEST_P(RelayFault, PrinterSetupMeetsAStoppedScheduler) {
  const int at = GetParam();
  OwnScheduler scheduler;
  ASSERT_TRUE(scheduler.Started());
  QTemporaryDir dir(QDir::tempPath() + "/penwick-relay-XXXXXX");
  const QString relay = SharedFolder(dir) + "/relay.sock";
  FakeScheduler fake({"relay", relay, scheduler.Socket(), "stop", QString::number(at),
                      QString::number(scheduler.Pid())});
  ASSERT_TRUE(fake.Ready());
  const SchedulerChosen chosen(relay);
  // The queue with a printer description, as the user's default.
  ::setenv("PRINTER", "setup", 1);
  const QString options = QDir::homePath() + "/.cups/lpoptions";
  QFile::remove(options);
  Repaints repaints(owner_->Widget());
  // The close box is clicked once the scheduler has stopped: the window
  // cannot go while the setup waits, whichever request waits.
  QTimer closing;
  QObject::connect(&closing, &QTimer::timeout, [&] {
    if (!fake.FaultMet() || !owner_->Widget()) return;
    closing.stop();
    owner_->Widget()->close();
  });
  closing.start(50);
  qint64 toMessage = 0;
  const std::vector<QString> shown = Run([&] { PrinterSetup(true); }, toMessage);
  ::unsetenv("PRINTER");
  ASSERT_NE(owner_->Widget(), nullptr);
  EXPECT_TRUE(owner_->Widget()->isVisible());
  QFile stored(options);
  const QString storedText = stored.open(QIODevice::ReadOnly) ? stored.readAll() : QString();
  if (!fake.FaultMet()) {
    EXPECT_EQ(shown, std::vector<QString>{});
    // The queue's line, with what the dialog showed as its current choices.
    EXPECT_TRUE(storedText.contains(QRegularExpression("^(Default|Dest) setup .*media=")))
        << storedText.toStdString();
    return;
  }
  EXPECT_LT(at, kLastRequest);
  EXPECT_EQ(shown, std::vector<QString>{noAnswer(relay)});
  RecordProperty("ms_to_message", toMessage);
  EXPECT_LE(toMessage, kAnswerBound);
  EXPECT_GE(repaints.Count(), 10);
  EXPECT_EQ(storedText, "");
}

INSTANTIATE_TEST_SUITE_P(Request, RelayFault, ::testing::Range(1, kLastRequest + 1));

// A scheduler whose spool disk fills while it takes the document answers 413:
// the job it had made for us is cancelled, not left held and empty.
TEST_F(RelayTest, AJobTheSpoolHasNoRoomForIsCancelled) {
  const QString scheduler = qEnvironmentVariable("CUPS_SERVER");
  QTemporaryDir dir(QDir::tempPath() + "/penwick-relay-XXXXXX");
  const QString relay = SharedFolder(dir) + "/relay.sock";
  FakeScheduler fake({"relay", relay, scheduler, "full", "send-document"});
  ASSERT_TRUE(fake.Ready());
  const std::string title = "relay spool full";
  qint64 toMessage = 0;
  std::vector<QString> shown;
  {
    const SchedulerChosen chosen(relay);
    shown = Run([&] { PrintTwoPages(title); }, toMessage);
  }
  EXPECT_TRUE(fake.FaultMet());
  EXPECT_EQ(shown, std::vector<QString>{"There is not enough disk space for spooling"});
  EXPECT_EQ(FinalState(title, 5000), 7);  // cancelled
  EXPECT_EQ(JobsLeftAfter(scheduler, 5000), "");
}

}  // namespace
