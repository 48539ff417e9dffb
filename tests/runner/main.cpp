// penwick-scenario FILE: runs the application on Qt's offscreen platform with
// a fresh empty HOME (also its working folder) and follows the scenario.
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#include "ScenarioRunner.h"
#include "app/PenwickApplication.h"

namespace {

QtMessageHandler gStandardHandler = nullptr;

// The offscreen platform says so whenever a window asks for what it cannot do.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (gStandardHandler) gStandardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: penwick-scenario FILE\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::printf("scenario failed at line 0: cannot read %s\n", argv[1]);
    return 1;
  }
  const scenario::Script script = scenario::ParseScript(file.readAll().toStdString());
  if (!script.error.empty()) {
    std::printf("scenario failed at %s\n", script.error.c_str());
    return 1;
  }

  scenario::Fixtures fixtures;
  const QDir fixtureDir(QFileInfo(file).absolutePath() + "/fixtures");
  for (const QFileInfo& info : fixtureDir.entryInfoList(QDir::Files)) {
    QFile fixture(info.absoluteFilePath());
    if (fixture.open(QIODevice::ReadOnly)) fixtures[info.fileName()] = fixture.readAll();
  }

  // Run as a user would: an ordinary account, for which a folder without write
  // permission is really unwritable.
  if (::geteuid() == 0) {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
        ::setuid(nobody->pw_uid) != 0) {
      std::printf("scenario failed at line 0: cannot leave the root account\n");
      return 1;
    }
    // Leaving root makes the process undumpable, which would keep the leak
    // checker of a sanitizer build from looking at it.
    ::prctl(PR_SET_DUMPABLE, 1);
  }

  QTemporaryDir home(QDir::tempPath() + "/penwick-scenario-XXXXXX");
  if (!home.isValid()) {
    std::printf("scenario failed at line 0: no temporary folder for HOME\n");
    return 1;
  }
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QDir::setCurrent(home.path());

  // "$HOME" in a text stands for the fresh HOME, so that paths can be compared.
  scenario::Script steps = script;
  for (scenario::Step& step : steps.steps)
    for (scenario::Argument& arg : step.args) {
      for (std::size_t at; (at = arg.text.find("$HOME")) != std::string::npos;)
        arg.text.replace(at, 5, home.path().toStdString());
    }

  gStandardHandler = qInstallMessageHandler(quietMessages);
  QApplication qt(argc, argv);
  penwick::PenwickApplication app;
  scenario::Runner runner(steps, std::move(fixtures), app);
  runner.Begin();
  runner.AfterEnd(QApplication::exec());
}
