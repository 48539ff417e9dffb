// Printing and Printer Setup against schedulers that fail: one that does not
// answer, answers a byte a second, sends an answer without end (a byte every
// 5 ms, or as fast as it can), answers garbage or a malformed answer, closes
// the connection, is not there, refuses, or is stopped (SIGSTOP) in the
// middle of a job. Each case checks the message and the time to it, that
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
#include "SchedulerKit.h"
#include "core/Register.h"
#include "framework/Window.h"
#include "print/PrintCommands.h"
#include "printerlayer/AbortDialog.h"
#include "printerlayer/CupsDestination.h"
#include "printerlayer/CupsPrinterContext.h"
#include "printerlayer/KeptJobs.h"
#include "printerlayer/LinePrinter.h"

namespace {

using namespace printtest;

class SchedulerFault : public SchedulerTest {};

struct FakeCase {
  const char* Mode;
  const char* Message;  // before the scheduler's address
  bool Waits;           // the scheduler is waited for until the deadline
};

void PrintTo(const FakeCase& fault, std::ostream* out) {
  *out << fault.Mode;
}

class FakeSchedulerFault : public SchedulerTest, public ::testing::WithParamInterface<FakeCase> {};

TEST_P(FakeSchedulerFault, PrintAndSetupSayWhatHappenedInTime) {
  const FakeCase& fault = GetParam();
  QTemporaryDir dir(QDir::tempPath() + "/penwick-fake-XXXXXX");
  const QString socket = SharedFolder(dir) + "/fake.sock";
  FakeScheduler fake({fault.Mode, socket});
  ASSERT_TRUE(fake.Ready());
  const SchedulerChosen chosen(socket);
  const QString wanted = QString(fault.Message) + "\r\n" + socket;
  for (const bool printing : {true, false}) {
    Repaints repaints(owner_->Widget());
    qint64 toMessage = 0;
    const std::vector<QString> shown =
        Run([&] { printing ? PrintRegister() : PrinterSetup(); }, toMessage);
    EXPECT_EQ(shown, std::vector<QString>{wanted}) << (printing ? "printing" : "setup");
    RecordProperty(printing ? "ms_to_message_printing" : "ms_to_message_setup", toMessage);
    EXPECT_LE(toMessage, kAnswerBound);
    // Repainted while it waited for the deadline (asked every 50 ms).
    if (fault.Waits) {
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
        FakeCase{"trickle", "The print scheduler does not answer", true},
        FakeCase{"flood", "The print scheduler does not answer", true},
        FakeCase{"garbage", "The print scheduler gave an answer that cannot be read", false},
        FakeCase{"badipp", "The print scheduler gave an answer that cannot be read", false}),
    [](const auto& info) { return std::string(info.param.Mode); });

TEST_F(SchedulerFault, UnreachableSchedulersSayWhy) {
  QTemporaryDir dir(QDir::tempPath() + "/penwick-unreachable-XXXXXX");
  const QString folder = SharedFolder(dir);
  // A socket that no one listens on.
  const QString refusing = folder + "/refusing.sock";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", refusing.toLocal8Bit().data());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  FakeScheduler closing({"close", folder + "/closing.sock"});
  ASSERT_TRUE(closing.Ready());
  const struct {
    QString Socket;
    const char* Reason;
  } cases[] = {
      {folder + "/missing.sock", "No such file or directory"},
      {refusing, "Connection refused"},
      {folder + "/closing.sock", "The connection was closed before an answer"},
  };
  for (const auto& c : cases) {
    const SchedulerChosen chosen(c.Socket);
    for (const bool printing : {true, false}) {
      qint64 toMessage = 0;
      const std::vector<QString> shown =
          Run([&] { printing ? PrintRegister() : PrinterSetup(); }, toMessage);
      EXPECT_EQ(shown, std::vector<QString>{QString("The print scheduler cannot be reached\r\n") +
                                            c.Reason})
          << c.Reason << (printing ? ", printing" : ", setup");
      RecordProperty(printing ? "ms_to_message_printing" : "ms_to_message_setup", toMessage);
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
    EXPECT_EQ(Run([&] { printing ? PrintRegister() : PrinterSetup(); }, toMessage),
              std::vector<QString>{wanted});
    RecordProperty(printing ? "ms_to_message_printing" : "ms_to_message_setup", toMessage);
    EXPECT_LE(toMessage, kAnswerBound);
    EXPECT_GE(repaints.Count(), 10);
  }
  scheduler.Thaw();
  EXPECT_EQ(JobsLeftAfter(scheduler.Socket(), 5000), "");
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
    const std::vector<QString> shown = Run(
        [&] {
          printer::LinePrinter printer(owner_.get());
          ASSERT_TRUE(printer.Start("stopped", owner_.get()));
          scheduler.Freeze();
          stopped = Clock().elapsed();
          // The abort dialog's Cancel, pressed while the page break waits.
          QTimer press;
          press.setSingleShot(true);
          QObject::connect(&press, &QTimer::timeout, [] {
            if (printer::ActiveAbortDialog)
              if (auto* button = printer::ActiveAbortDialog->Widget()->findChild<QPushButton*>())
                button->click();
          });
          if (cancel) press.start(500);
          for (const std::string& line : Pages(2)) printer.WriteLn(line);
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
    ASSERT_FALSE(Shown().empty());
    // From the stop (the Cancel comes 500 ms after it).
    RecordProperty(cancel ? "ms_to_message_cancelled" : "ms_to_message",
                   Shown().front().At - stopped);
    EXPECT_LE(Shown().front().At - stopped, cancel ? 1500 : kAnswerBound);
    EXPECT_TRUE(owner_->Widget()->isEnabled());
    EXPECT_EQ(printer::ActiveAbortDialog, nullptr);
    scheduler.Thaw();
    EXPECT_EQ(JobsLeftAfter(scheduler.Socket(), 5000), "")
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
    EXPECT_EQ(context.DoEscape(printer::Escape::StartDoc, title), printer::kSpNoAnswer);
  }
  scheduler.Thaw();
  // What it would have made by now, it has.
  EXPECT_EQ(FinalState("asked while stopped", 3000), 0);
  EXPECT_EQ(JobsOfOurs(scheduler.Socket()), "");
}

}  // namespace
