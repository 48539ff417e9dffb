// Printing and Printer Setup through a relay to a real scheduler that fails
// at one request of the command, each request in turn. While Print Register
// or Print Report runs, that request meets one of three faults: the answer
// never ends (a byte every 5 ms), the scheduler is stopped (SIGSTOP) before
// the request reaches it, or the request is swallowed and never answered
// (for Send-Document: a document that never reaches the scheduler). During
// Printer Setup the scheduler is stopped. Whichever request and fault it is,
// the command ends with "The print scheduler does not answer" in time while
// the window repaints, the "Cancel Printing" box gone before the message,
// and leaves nothing behind: no job of ours in the queue, no option stored.
// A request number past the command's last meets no fault, and the command
// does what it does. A spool that is full when the document comes, or after
// its first chunk, leaves no job either. While Printer Setup waits, its
// window cannot be closed under it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <tuple>

#include "MessageLog.h"
#include "SchedulerKit.h"
#include "core/Register.h"
#include "print/PrintCommands.h"
#include "print/RegisterListing.h"
#include "print/ReportLines.h"
#include "printerlayer/LinePrinter.h"

namespace {

using namespace printtest;

// Past the last request of either command (the last case checks it).
constexpr int kLastRequest = 14;

class RelayTest : public SchedulerTest {
 protected:
  void PrintPages(const std::string& title, int count = 2) {
    printer::LinePrinter printer(owner_.get());
    if (!printer.Start(title, owner_.get())) return;
    for (const std::string& line : Pages(count)) printer.WriteLn(line);
    printer.Finish();
  }
};

class RelayFault : public RelayTest, public ::testing::WithParamInterface<int> {};

QString NoAnswer(const QString& socket) {
  return "The print scheduler does not answer\r\n" + socket;
}

// Two pages of the register, and its report.
penwick::Register TwoPageRegister() {
  penwick::Register reg;
  for (int i = 1; i <= 70; ++i) {
    penwick::RegisterRow row;
    row.InUse = true;
    row.IsDeposit = i == 1;
    row.Number = i == 1 ? "XXX" : std::to_string(100 + i);
    row.Date = "03/09/05";
    row.Description = i == 1 ? "Opening Ballance" : "Payee " + std::to_string(i);
    (row.IsDeposit ? row.DepositAmount : row.CheckAmount) = i == 1 ? "5000.00" : "1.00";
    row.Balance = std::to_string(5000 - (i - 1)) + ".00";
    reg.AppendRow(row);
  }
  return reg;
}

class PrintingFault : public RelayTest,
                      public ::testing::WithParamInterface<std::tuple<const char*, bool, int>> {
 protected:
  // What the command prints, as the command prints it, titled as it titles it.
  void PrintCommand(bool report) {
    const penwick::Register reg = TwoPageRegister();
    if (!report) {
      penwick::PrintRegisterFrom(reg, *owner_);
      return;
    }
    printer::LinePrinter printer(owner_.get());
    if (!printer.Start(penwick::kReportTitle, owner_.get())) return;
    for (const std::string& line : penwick::ReportLines(reg, "03/01/05", "03/31/05"))
      printer.WriteLn(line);
    printer.Finish();
  }
};

TEST_P(PrintingFault, SaysTheSchedulerDoesNotAnswerAndLeavesNoJob) {
  const char* const fault = std::get<0>(GetParam());
  const bool report = std::get<1>(GetParam());
  const int at = std::get<2>(GetParam());
  const bool stop = std::string_view(fault) == "stop";
  std::optional<OwnScheduler> own;
  if (stop) {
    own.emplace();
    ASSERT_TRUE(own->Started());
  }
  const QString scheduler = stop ? own->Socket() : qEnvironmentVariable("CUPS_SERVER");
  QTemporaryDir dir(QDir::tempPath() + "/penwick-relay-XXXXXX");
  const QString relay = SharedFolder(dir) + "/relay.sock";
  QStringList arguments{"relay", relay, scheduler, fault, QString::number(at)};
  if (stop) arguments << QString::number(own->Pid());
  FakeScheduler fake(arguments);
  ASSERT_TRUE(fake.Ready());
  const std::string title = report ? penwick::kReportTitle : penwick::kRegisterDocumentTitle;
  Repaints repaints(owner_->Widget());
  qint64 toMessage = 0;
  std::vector<QString> shown;
  {
    const SchedulerChosen chosen(relay);
    shown = Run([&] { PrintCommand(report); }, toMessage);
  }
  // What follows asks the scheduler itself, let go on.
  if (stop) own->Thaw();
  const SchedulerChosen direct(scheduler);
  if (!fake.FaultMet()) {
    EXPECT_EQ(shown, std::vector<QString>{});
    EXPECT_EQ(FinalState(title, 10000), 9);  // completed
    return;
  }
  EXPECT_LT(at, kLastRequest);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), NoAnswer(relay));
  // A job that could not start says so too.
  if (shown.size() > 1) {
    EXPECT_EQ(shown, (std::vector<QString>{NoAnswer(relay), "Cannot start the printer"}));
  }
  for (const ShownMessage& message : Shown()) EXPECT_FALSE(message.OverAbortDialog);
  RecordProperty("ms_to_message", toMessage);
  EXPECT_LE(toMessage, kAnswerBound);
  EXPECT_GE(repaints.Count(), 10);
  EXPECT_EQ(JobsLeftAfter(scheduler, 5000), "");
  // Never taken as printed.
  EXPECT_NE(FinalState(title, 0), 9);
}

INSTANTIATE_TEST_SUITE_P(Request, PrintingFault,
                         ::testing::Combine(::testing::Values("trickle", "stop", "drop"),
                                            ::testing::Bool(),
                                            ::testing::Range(1, kLastRequest + 1)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "_report_" : "_register_") +
                                  std::to_string(std::get<2>(info.param));
                         });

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
  EXPECT_EQ(shown, std::vector<QString>{NoAnswer(relay)});
  RecordProperty("ms_to_message", toMessage);
  EXPECT_LE(toMessage, kAnswerBound);
  EXPECT_GE(repaints.Count(), 10);
  EXPECT_EQ(storedText, "");
}

INSTANTIATE_TEST_SUITE_P(Request, RelayFault, ::testing::Range(1, kLastRequest + 1));

// A scheduler whose spool disk fills while it takes the document answers 413,
// after the whole document or at its first chunk: the job it had made for us
// is cancelled, not left held and empty.
class SpoolFull : public RelayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SpoolFull, TheJobIsCancelled) {
  const QString scheduler = qEnvironmentVariable("CUPS_SERVER");
  QTemporaryDir dir(QDir::tempPath() + "/penwick-relay-XXXXXX");
  const QString relay = SharedFolder(dir) + "/relay.sock";
  FakeScheduler fake({"relay", relay, scheduler, GetParam(), "send-document"});
  ASSERT_TRUE(fake.Ready());
  const std::string title = std::string("relay spool ") + GetParam();
  qint64 toMessage = 0;
  std::vector<QString> shown;
  {
    const SchedulerChosen chosen(relay);
    // Pages enough for a document of several chunks, so that the scheduler
    // closes the connection while the next ones are written.
    shown = Run([&] { PrintPages(title, 150); }, toMessage);
  }
  EXPECT_TRUE(fake.FaultMet());
  EXPECT_EQ(shown, std::vector<QString>{"There is not enough disk space for spooling"});
  for (const ShownMessage& message : Shown()) EXPECT_FALSE(message.OverAbortDialog);
  EXPECT_EQ(FinalState(title, 5000), 7);  // cancelled
  EXPECT_EQ(JobsLeftAfter(scheduler, 5000), "");
}

INSTANTIATE_TEST_SUITE_P(Relay, SpoolFull, ::testing::Values("full", "full-first"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
