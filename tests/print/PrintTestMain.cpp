// The print tests' main: a HOME and a state folder of their own, none of the
// machine's client settings, a user of their own on the scheduler, the
// framework's application (for Printer Setup's dialog), and every message box
// noted and answered at once.
//
// With PENWICK_PRINT_CHILD set it runs no test but plays one part, for a
// test that runs it as a process of its own (ChildRun in SchedulerKit.h),
// printing the messages it saw, one a line, CR LF written as "\r\n":
//   print           prints an empty register (File > Print Register)
//   readonly-setup  Printer Setup, OK, with PENWICK_READONLY_HOME as a
//                   read-only HOME, as the user nobody: the process makes
//                   a mount namespace of its own for it, where the folder is
//                   bound read-only onto itself. It first prints
//                   "home: REASON", why a file cannot be made in that HOME.
// PENWICK_PRINT_TEST_USER names the user on the scheduler.
#include <cups/cups.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <gtest/gtest.h>

#include "MessageLog.h"
#include "SchedulerKit.h"
#include "core/Register.h"
#include "framework/Application.h"
#include "framework/Window.h"
#include "print/PrintCommands.h"
#include "printerlayer/LinePrinter.h"
#include "resources/PenwickResources.h"

namespace {

class TestApplication : public fw::Application {
 public:
  TestApplication() : fw::Application({"penwick-print-test", "Penwick print test", "", ""}) {}

 protected:
  std::unique_ptr<fw::Window> InitMainWindow() override { return nullptr; }
};

// Binds PENWICK_READONLY_HOME read-only onto itself in a mount namespace of
// this process's own, makes it HOME, and leaves root for nobody; false with
// why on stderr. Called while the process has one thread only.
bool EnterReadOnlyHome() {
  const char* home = std::getenv("PENWICK_READONLY_HOME");
  const passwd* nobody = ::getpwnam("nobody");
  const auto failed = [](const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, std::strerror(errno));
    return false;
  };
  if (!home || !nobody) return failed("no PENWICK_READONLY_HOME or no user nobody");
  if (::unshare(CLONE_NEWNS) != 0) return failed("unshare");
  // Nothing done here reaches the machine's own mounts.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return failed("private");
  if (::mount(home, home, nullptr, MS_BIND, nullptr) != 0) return failed("bind");
  if (::mount(nullptr, home, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
    return failed("read-only");
  if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
      ::setuid(nobody->pw_uid) != 0)
    return failed("leaving root");
  // Leaving root makes the process undumpable, which would keep a sanitizer
  // build's leak checker from looking at it.
  ::prctl(PR_SET_DUMPABLE, 1);
  ::setenv("HOME", home, 1);
  const std::string probe = std::string(home) + "/probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  std::printf("home: %s\n", fd < 0 ? std::strerror(errno) : "writable");
  if (fd >= 0) ::close(fd);
  return true;
}

int RunChild(const QByteArray& part) {
  fw::Window owner(nullptr, "owner");
  if (!owner.Create()) return 2;
  owner.Show();
  if (part == "print") {
    const penwick::Register empty;
    penwick::PrintRegisterFrom(empty, owner);
  } else if (part == "readonly-setup") {
    printtest::RunPrinterSetup(owner, true);
  } else {
    return 2;
  }
  for (QString text : printtest::ShownTexts())
    std::printf("%s\n", text.replace("\r\n", "\\r\\n").toLocal8Bit().constData());
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QByteArray child = qgetenv("PENWICK_PRINT_CHILD");
  if (child == "readonly-setup" && !EnterReadOnlyHome()) return 77;
  std::optional<QTemporaryDir> home;
  if (child.isEmpty()) {
    // A HOME of its own for the user's lpoptions, a state folder of its own
    // for the jobs to cancel, and a runtime folder that goes with it (else
    // Qt makes /tmp/runtime-USER and leaves it); a child is given its
    // parent's.
    home.emplace(QDir::tempPath() + "/penwick-print-test-XXXXXX");
    qputenv("HOME", home->path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", (home->path() + "/.local/state").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home->path().toLocal8Bit());
  }
  const QString server = qEnvironmentVariable("CUPS_SERVER");
  if (!qEnvironmentVariableIsSet("CUPS_SERVERROOT"))
    qputenv("CUPS_SERVERROOT", (QFileInfo(server).absolutePath() + "/client").toLocal8Bit());
  const std::string user = qEnvironmentVariableIsSet("PENWICK_PRINT_TEST_USER")
                               ? qEnvironmentVariable("PENWICK_PRINT_TEST_USER").toStdString()
                               : "print-test-" + std::to_string(::getpid());
  cupsSetUser(user.c_str());

  printtest::Clock().start();
  QApplication app(argc, argv);
  TestApplication framework;
  penwick::InstallResources();
  // A message box would wait for a user: note its text and answer it.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      printtest::Shown().push_back({box->property("fwText").toString(),
                                    printtest::Clock().elapsed(),
                                    printer::ActiveAbortDialog != nullptr});
      box->button(QMessageBox::Ok)->click();
    }
  });
  answer.start(20);
  if (!child.isEmpty()) return RunChild(child);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
