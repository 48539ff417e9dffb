/*
 * Supplies the printing tests with schedulers to talk to, a window to print from, and ways to see
 * what happened. A test starts a fake or a real scheduler, points the CUPS library at its socket
 * through SchedulerChosen, and runs a command through SchedulerTest::Run, which returns the
 * messages shown and the time to the first. The queue is then polled for what became of the jobs.
 * Destructors undo each setup, so the order of declaration in a test matters: the scheduler comes
 * before the choice of it.
 */
#include "SchedulerKit.h"

#include <cups/cups.h>
#include <signal.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QThread>
#include <QWidget>

#include "MessageLog.h"
#include "core/Register.h"
#include "print/PrintCommands.h"
#include "printerlayer/LinePrinter.h"

namespace printtest {

const QString kSource = QStringLiteral(PENWICK_SOURCE_DIR);

// The timer only fires while events are being processed, so the count grows only if the code under
// test keeps the event loop turning during its wait.
Repaints::Repaints(QWidget* widget) : widget_(widget) {
  widget_->installEventFilter(this);
  QObject::connect(&ask_, &QTimer::timeout, [this] {
    if (widget_) widget_->update();
  });
  ask_.start(50);
}

Repaints::~Repaints() {
  if (widget_) widget_->removeEventFilter(this);
}

bool Repaints::eventFilter(QObject*, QEvent* event) {
  // Offscreen, an update is asked for and carried out without a paint.
  if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest) ++count_;
  // The event is only counted and still goes on to the widget.
  return false;
}

// Qt makes a temporary folder for its owner alone. Others get the right to read and enter it, so
// that a process under another user can reach a socket inside. The folder goes away with dir,
// which must outlive the use of the path.
QString SharedFolder(QTemporaryDir& dir) {
  QFile::setPermissions(
      dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
  return dir.path();
}

FakeScheduler::FakeScheduler(const QStringList& arguments) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start("python3", QStringList{kSource + "/tests/print/fake_scheduler.py"} + arguments);
  ready_ = process_.waitForReadyRead(10000) && process_.readLine().trimmed() == "ready";
}

FakeScheduler::~FakeScheduler() {
  process_.kill();
  process_.waitForFinished(5000);
}

// Reading takes the output out of the process, so it is gathered in said_; once the fault has been
// reported, later calls still find it.
bool FakeScheduler::FaultMet() {
  process_.waitForReadyRead(0);
  said_ += process_.readAllStandardOutput();
  return said_.contains("fault ");
}

OwnScheduler::OwnScheduler() : dir_(QDir::tempPath() + "/penwick-fault-XXXXXX") {
  folder_ = SharedFolder(dir_) + "/scheduler";
  started_ = QProcess::execute(kSource + "/scripts/print-scheduler.sh", {"start", folder_}) == 0;
  QFile pid(folder_ + "/cupsd.pid");
  if (started_ && pid.open(QIODevice::ReadOnly)) pid_ = pid.readAll().trimmed().toInt();
}

OwnScheduler::~OwnScheduler() {
  // A stopped process cannot act on a request to end, so it has to go on before the script stops
  // it.
  Thaw();
  QProcess::execute(kSource + "/scripts/print-scheduler.sh", {"stop", folder_});
}

// SIGSTOP cannot be caught, and the listening socket stays open. Clients can still connect and
// then wait for an answer, instead of being refused.
void OwnScheduler::Freeze() {
  ::kill(pid_, SIGSTOP);
}

void OwnScheduler::Thaw() {
  // A process id of 0 would send the signal to the test's own process group.
  if (pid_ > 0) ::kill(pid_, SIGCONT);
}

SchedulerChosen::SchedulerChosen(const QString& socket) : socket_(socket.toStdString()) {
  cupsSetServer(socket_.c_str());
}

// Goes back to the library's default server and not to an earlier choice, so these objects are not
// meant to be nested.
SchedulerChosen::~SchedulerChosen() {
  cupsSetServer(nullptr);
}

QString JobsOfOurs(const QString& socket) {
  return JobsOf(socket, QString::fromLocal8Bit(cupsUser()));
}

// Asks through lpstat in a process of its own, with the socket in its environment, so the answer
// does not depend on the server chosen in this process.
QString JobsOf(const QString& socket, const QString& user) {
  QProcess lpstat;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("CUPS_SERVER", socket);
  lpstat.setProcessEnvironment(environment);
  lpstat.start("lpstat", {"-o"});
  lpstat.waitForFinished(10000);
  QString ours;
  for (const QString& line : QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split('\n'))
    if (line.contains(user)) ours += line + '\n';
  return ours;
}

// Events are processed between the queries, so that cancelling work waiting in the event loop can
// go on. What is still queued at the end is returned, which lets a failed comparison show the
// jobs.
QString JobsLeftAfter(const QString& socket, int ms) {
  QElapsedTimer waited;
  waited.start();
  QString left = JobsOfOurs(socket);
  while (!left.isEmpty() && waited.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(100);
    left = JobsOfOurs(socket);
  }
  return left;
}

// Asks the server chosen at the moment, finished jobs included. Canceled, aborted and completed
// are the highest job states, so one comparison finds them all. A title that never turns up gives
// 0, but only after the whole wait.
int FinalState(const std::string& title, int ms) {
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

std::vector<std::string> Pages(int count) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(count) * 63);
  for (int i = 0; i < count * 63; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

void SchedulerTest::SetUp() {
  Shown().clear();
  owner_ = std::make_unique<fw::Window>(nullptr, "owner");
  ASSERT_TRUE(owner_->Create());
  owner_->Show();
}

// Times are taken from the clock that also stamps the messages. Without a message toFirst is -1.
std::vector<QString> SchedulerTest::Run(const std::function<void()>& command, qint64& toFirst) {
  Shown().clear();
  const qint64 started = Clock().elapsed();
  command();
  std::vector<QString> texts;
  for (const auto& shown : Shown()) texts.push_back(shown.Text);
  toFirst = Shown().empty() ? -1 : Shown().front().At - started;
  return texts;
}

void SchedulerTest::PrintRegister() {
  penwick::Register reg;
  penwick::PrintRegisterFrom(reg, *owner_);
}

void SchedulerTest::PrinterSetup(bool ok) {
  RunPrinterSetup(*owner_, ok);
}

void RunPrinterSetup(fw::Window& owner, bool ok) {
  // The setup dialog is answered as soon as it shows.
  QTimer answer;
  // Setup blocks in the dialog's own event loop, so the answer has to come from a timer started
  // before it. Ticks without the setup dialog in front do nothing.
  QObject::connect(&answer, &QTimer::timeout, [ok] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog->property("fwTemplate").toString() != "CUPSSETUP") return;
    for (auto* button : dialog->findChildren<QPushButton*>())
      if (button->text() == (ok ? "OK" : "Cancel")) button->click();
  });
  answer.start(20);
  printer::LinePrinter printer(&owner);
  printer.Setup(&owner);
}

// Runs this same test program again, with the part to play named in its environment.
ChildRun::ChildRun(const QString& part, const QStringList& environment) {
  QProcessEnvironment added = QProcessEnvironment::systemEnvironment();
  added.insert("PENWICK_PRINT_CHILD", part);
  for (const QString& pair : environment)
    added.insert(pair.section('=', 0, 0), pair.section('=', 1));
  process_.setProcessEnvironment(added);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QCoreApplication::applicationFilePath(), {});
  process_.waitForStarted(10000);
}

ChildRun::~ChildRun() {
  Kill();
}

bool ChildRun::Ended(int ms) {
  // The state is asked first because waitForFinished returns false for a process that has already
  // ended.
  return process_.state() == QProcess::NotRunning || process_.waitForFinished(ms);
}

void ChildRun::Kill() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(5000);
}

// Gives only the lines that arrived since the last call, as reading removes them.
QStringList ChildRun::Lines() {
  return QString::fromLocal8Bit(process_.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace printtest
