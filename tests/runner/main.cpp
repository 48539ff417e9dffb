// penwick-scenario [--timeout SECONDS] FILE: runs the application on Qt's
// offscreen platform (or the one PENWICK_SCENARIO_PLATFORM names, xcb for the
// window manager's checks) with a fresh empty HOME (also its working folder)
// and follows the scenario. The application runs in a child process, so that the
// HOME goes however the run ends: passed, failed, crashed, timed out (90
// seconds unless told otherwise) or stopped by a signal. At a `kill` step the
// child asks to be killed with SIGKILL; the steps after it run in a new child
// in the same HOME, as a user would start Penwick again. The application runs
// in the C.UTF-8 locale whatever the machine's, so that the system's reasons
// for errors read as the scenarios expect them. A second instance started by
// a scenario (`second`) is told the first's HOME in PENWICK_SCENARIO_HOME and
// shares it; that folder is its starter's to remove.
#include <execinfo.h>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "app/PenwickApplication.h"

namespace {

QtMessageHandler gStandardHandler = nullptr;

// The offscreen platform says so whenever a window asks for what it cannot do.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (gStandardHandler) gStandardHandler(type, context, message);
}

volatile sig_atomic_t gChild = 0;
volatile sig_atomic_t gTimedOut = 0;
volatile sig_atomic_t gStoppedBy = 0;
volatile sig_atomic_t gKillAsked = 0;

// In the parent: the child reached a `kill` step.
void KillChild(int) {
  gKillAsked = 1;
  if (gChild > 0) ::kill(gChild, SIGKILL);
}

// What superviseChild returns for a child killed at its own `kill` step.
constexpr int kKilledAtItsStep = -1;

// In the parent: a time-out or a stop ends the child; the parent then cleans up.
void EndChild(int signal) {
  if (signal == SIGALRM)
    gTimedOut = 1;
  else
    gStoppedBy = signal;
  if (gChild > 0) ::kill(gChild, SIGKILL);
}

// Waits for the child and tells how it ended when it could not say so itself.
int SuperviseChild(pid_t child, unsigned timeout) {
  gChild = child;
  if (gKillAsked) ::kill(child, SIGKILL);  // asked before its number was known
  struct sigaction action {};
  action.sa_handler = EndChild;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGALRM, SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
  ::alarm(timeout);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  ::alarm(0);
  if (gTimedOut) {
    std::printf("scenario failed: timed out after %u seconds\n", timeout);
    return 1;
  }
  if (gStoppedBy) {
    std::printf("scenario failed: stopped by signal %d\n", int(gStoppedBy));
    return 1;
  }
  if (gKillAsked && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return kKilledAtItsStep;
  if (WIFSIGNALED(status)) {
    std::printf("scenario failed: the application ended by signal %d (%s)\n", WTERMSIG(status),
                strsignal(WTERMSIG(status)));
    return 1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// A scenario may have taken the write permission from a folder in its HOME,
// and may have made names that are not UTF-8: the names go as bytes.
void RemoveHome(const QString& home) {
  namespace fs = std::filesystem;
  const fs::path root(home.toStdString());
  std::error_code error;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
  for (auto it = fs::recursive_directory_iterator(root, error);
       it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_directory(error) && !it->is_symlink(error))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
  }
  fs::remove_all(root, error);
}

// The fixture files beside the scenario, by name.
scenario::Fixtures ReadFixtures(const QFile& file) {
  scenario::Fixtures fixtures;
  const QDir fixtureDir(QFileInfo(file).absolutePath() + "/fixtures");
  for (const QFileInfo& info : fixtureDir.entryInfoList(QDir::Files)) {
    QFile fixture(info.absoluteFilePath());
    if (fixture.open(QIODevice::ReadOnly)) fixtures[info.fileName()] = fixture.readAll();
  }
  return fixtures;
}

// Run as a user would: an ordinary account, for which a folder without write
// permission is really unwritable. False when root cannot be left.
bool LeaveRoot() {
  if (::geteuid() != 0) return true;
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
      ::setuid(nobody->pw_uid) != 0)
    return false;
  // Leaving root makes the process undumpable, which would keep the leak
  // checker of a sanitizer build from looking at it.
  ::prctl(PR_SET_DUMPABLE, 1);
  return true;
}

// A crash of the application says where, on its standard error, before the
// signal ends it as it would have. A sanitizer build reports crashes itself.
void TellWhereItCrashed(int signal) {
  static const char kHeading[] = "scenario: the application crashed here:\n";
  (void)!::write(STDERR_FILENO, kHeading, sizeof kHeading - 1);
  void* frames[64];
  ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), STDERR_FILENO);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void TellCrashes() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  return;
#endif
#endif
  // Once outside the handler: the first call loads the unwinder, which a
  // handler must not.
  void* frame = nullptr;
  ::backtrace(&frame, 1);
  for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
    std::signal(signal, TellWhereItCrashed);
}

// The child: the application and the runner, in the fresh HOME. It ends with
// the parent.
[[noreturn]] void RunApplication(int argc, char** argv, const scenario::Script& script,
                                 scenario::Fixtures fixtures, const QString& home,
                                 std::size_t firstStep) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() == 1) std::_Exit(1);
  TellCrashes();

  qputenv("HOME", home.toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
  qputenv("XDG_STATE_HOME", (home + "/.local/state").toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", home.toLocal8Bit());
  // A script that checks the windows on a real X display asks for xcb.
  qputenv("QT_QPA_PLATFORM", qgetenv("PENWICK_SCENARIO_PLATFORM").isEmpty()
                                 ? QByteArray("offscreen")
                                 : qgetenv("PENWICK_SCENARIO_PLATFORM"));
  qputenv("LC_ALL", "C.UTF-8");
  qunsetenv("LANGUAGE");
  QDir::setCurrent(home);

  // "$HOME" in a text stands for the fresh HOME, so that paths can be
  // compared; "$SCHEDULERS" for the folder of the private print schedulers.
  const std::string schedulers =
      QFileInfo(QFileInfo(qEnvironmentVariable("CUPS_SERVER")).absolutePath())
          .absolutePath()
          .toStdString();
  scenario::Script steps = script;
  for (scenario::Step& step : steps.Steps)
    for (scenario::Argument& arg : step.Args) {
      for (std::size_t at; (at = arg.Text.find("$HOME")) != std::string::npos;)
        arg.Text.replace(at, 5, home.toStdString());
      for (std::size_t at; (at = arg.Text.find("$SCHEDULERS")) != std::string::npos;)
        arg.Text.replace(at, 11, schedulers);
    }

  gStandardHandler = qInstallMessageHandler(QuietMessages);
  QApplication qt(argc, argv);
  penwick::PenwickApplication app;
  scenario::Runner runner(steps, std::move(fixtures), app);
  runner.Begin(firstStep);
  runner.AfterEnd(QApplication::exec());
}

}  // namespace

int main(int argc, char** argv) {
  unsigned timeout = 90;
  if (argc == 4 && std::strcmp(argv[1], "--timeout") == 0) {
    timeout = unsigned(std::strtoul(argv[2], nullptr, 10));
    argv[2] = argv[0];
    argv += 2;
    argc -= 2;
  }
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(scenario::Runner::HelpText().c_str(), stdout);
    return 0;
  }
  if (argc != 2 || timeout == 0) {
    std::fprintf(stderr, "usage: penwick-scenario [--timeout SECONDS] FILE\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::printf("scenario failed at line 0: cannot read %s\n", argv[1]);
    return 1;
  }
  const scenario::Script script = scenario::ParseScript(file.readAll().toStdString());
  scenario::SetScriptPath(argv[1]);
  if (!script.Error.empty()) {
    std::printf("scenario failed at %s\n", script.Error.c_str());
    return 1;
  }
  scenario::Fixtures fixtures = ReadFixtures(file);
  if (!LeaveRoot()) {
    std::printf("scenario failed at line 0: cannot leave the root account\n");
    return 1;
  }

  // A second instance makes no HOME of its own: killed with its starter, it
  // could not remove one.
  const QString shared = qEnvironmentVariable("PENWICK_SCENARIO_HOME");
  std::optional<QTemporaryDir> home;
  if (shared.isEmpty()) {
    home.emplace(QDir::tempPath() + "/penwick-scenario-XXXXXX");
    if (!home->isValid()) {
      std::printf("scenario failed at line 0: no temporary folder for HOME\n");
      return 1;
    }
  }
  const QString homePath = home ? home->path() : shared;
  // Before the first child exists, so that its first `kill` finds it set.
  struct sigaction asked {};
  asked.sa_handler = KillChild;
  sigemptyset(&asked.sa_mask);
  ::sigaction(SIGUSR1, &asked, nullptr);
  std::size_t firstStep = 0;
  int result = 1;
  for (;;) {
    gKillAsked = 0;
    gChild = 0;
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child < 0) {
      std::printf("scenario failed at line 0: cannot start the application: %s\n",
                  std::strerror(errno));
      break;
    }
    if (child == 0) RunApplication(argc, argv, script, fixtures, homePath, firstStep);
    result = SuperviseChild(child, timeout);
    if (result != kKilledAtItsStep) break;
    // The next start begins after the `kill` step the child reached.
    while (firstStep < script.Steps.size() && script.Steps[firstStep].Verb != "kill") ++firstStep;
    ++firstStep;
  }
  if (home) RemoveHome(home->path());
  return result;
}
