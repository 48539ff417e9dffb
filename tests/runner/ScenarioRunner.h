#pragma once
// Follows a scenario's steps on the running application as a user would: it
// acts through the widgets the user sees and checks what they show. Steps that
// may open a modal window are posted, so that the runner keeps going inside
// the nested loop of that window. An `expect` waits up to 10 seconds. While a
// print job runs, its abort dialog is the window that steps act on.
//
// Each verb of the scenario language has one handler, and the table in
// StepTable.cpp maps verbs to handlers; the files hold the handlers by subject.

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "CompositorKeys.h"
#include "ScenarioScript.h"

namespace penwick {
class PenwickApplication;
}
namespace fw {
class Surface;
}
namespace printtest {
struct PrintedDocument;
}

namespace scenario {

// The files of the fixtures folder beside the scenario, read before the runner
// leaves the root account (the checkout may not be readable for others).
using Fixtures = std::map<QString, QByteArray>;

class Runner {
 public:
  Runner(Script script, Fixtures fixtures, penwick::PenwickApplication& app);
  // Begins at the step after `step` (from 0), as a new start after a `kill`.
  void Begin(std::size_t step = 0);
  // After the message loop ended with `exitCode`: the steps that remain.
  [[noreturn]] void AfterEnd(int exitCode);
  // What --help prints: every verb with the number of its arguments, and the
  // names that stand for commands and controls beside their numbers.
  static std::string HelpText();

 private:
  enum class Result { Done, Wait, Fail };
  // Carries out one step; `found` says what was found instead when the step
  // fails or still waits.
  using Handler = Result (Runner::*)(const Step& step, std::string& found);

  // A verb of the scenario language.
  struct Verb {
    const char* name;
    int args;         // how many arguments it takes, or kAnyArgs where its forms differ
    Handler carryOut;  // checks the arguments itself only where `args` is kAnyArgs
    bool afterEnd;    // runs on once the application has ended (it only touches files)
  };
  static constexpr int kAnyArgs = -1;
  // The verb of that name; nullptr when there is none.
  static const Verb* findVerb(const std::string& name);
  static std::span<const Verb> verbs();

  void tick();
  Result run(const Step& step, std::string& found);
  [[noreturn]] void fail(const Step& step, const std::string& found);
  [[noreturn]] void pass();
  void post(std::function<void()> action);
  bool idle() const { return depth_ == 0 && pending_ == 0; }

  // The window that steps act on: a help window after `in help N`, else the
  // active modal window, else the main window.
  QWidget* target() const;
  QWidget* mainWidget() const;

  // ActionSteps.cpp: the date, starting, the menu, the scroll bar, closing,
  // which window the steps act on, and the mouse wheel over the table.
  QWidget* idleMain(std::string& found) const;
  Result onToday(const Step& step, std::string& found);
  Result onStart(const Step& step, std::string& found);
  Result onMenu(const Step& step, std::string& found);
  Result onScroll(const Step& step, std::string& found);
  Result onClose(const Step& step, std::string& found);
  Result onIn(const Step& step, std::string& found);
  Result onWheel(const Step& step, std::string& found);

  // ControlSteps.cpp: typing, pressing, keys and clicks in the window steps act on.
  QWidget* actionTarget(std::string& found) const;
  Result onSet(const Step& step, std::string& found);
  Result onType(const Step& step, std::string& found);
  Result onPress(const Step& step, std::string& found);
  Result onKeys(const Step& step, std::string& found);
  Result onKey(const Step& step, std::string& found);
  Result onAction(const Step& step, std::string& found);
  Result onSelect(const Step& step, std::string& found);
  Result onDblclick(const Step& step, std::string& found);
  Result clickItem(const Step& step, std::string& found, bool twice);
  // A `key` step's key from the compositor's keyboard, under Wayland.
  Result CompositorKey(const QStringList& press, int key, std::string& found);

  // CheckSteps.cpp: what the windows and their controls show, and what is open.
  QWidget* controlOf(const Step& step, int& id, std::string& found) const;
  Result onHelpwindows(const Step& step, std::string& found);
  Result onMenutext(const Step& step, std::string& found);
  Result onMenuactive(const Step& step, std::string& found);
  Result onShown(const Step& step, std::string& found);
  Result onCaption(const Step& step, std::string& found);
  Result onDialogcaption(const Step& step, std::string& found);
  Result onPosition(const Step& step, std::string& found);
  Result onValue(const Step& step, std::string& found);
  Result onFolder(const Step& step, std::string& found);
  Result onNamed(const Step& step, std::string& found);
  Result onText(const Step& step, std::string& found);
  Result onItems(const Step& step, std::string& found);
  Result onSelected(const Step& step, std::string& found);
  Result onDropdown(const Step& step, std::string& found);
  Result onExpect(const Step& step, std::string& found);

  // TableSteps.cpp: what the register table shows, is drawn as and is read as.
  fw::Surface* tableSurface(std::string& found) const;
  bool tableLine(const Step& step, int& line, std::string& found) const;
  Result onRow(const Step& step, std::string& found);
  Result onRed(const Step& step, std::string& found);
  Result onPixels(const Step& step, std::string& found);
  Result onRules(const Step& step, std::string& found);
  Result onPalette(const Step& step, std::string& found);
  Result onCurrentrow(const Step& step, std::string& found);
  Result onTableclick(const Step& step, std::string& found);
  Result onTablepicture(const Step& step, std::string& found);
  Result onChecked(const Step& step, std::string& found);
  Result onPopup(const Step& step, std::string& found);
  Result onSpoken(const Step& step, std::string& found);
  Result spokenLine(const Step& step, int line, std::string& found);
  Result spokenRows(const Step& step, std::string& found);

  // FileSteps.cpp: making, changing and reading files.
  Result onFileline(const Step& step, std::string& found);
  Result onFilelines(const Step& step, std::string& found);
  Result onNofile(const Step& step, std::string& found);
  Result onWritefile(const Step& step, std::string& found);
  Result onFixture(const Step& step, std::string& found);
  Result onScreenshot(const Step& step, std::string& found);
  Result onMkdir(const Step& step, std::string& found);
  Result onRemove(const Step& step, std::string& found);
  Result onChmod(const Step& step, std::string& found);
  Result onMkfifo(const Step& step, std::string& found);
  Result onSymlink(const Step& step, std::string& found);
  Result onBigfile(const Step& step, std::string& found);
  Result onFilesizelimit(const Step& step, std::string& found);
  Result onCopyfile(const Step& step, std::string& found);
  Result onSamefile(const Step& step, std::string& found);

  // EditSteps.cpp: menu items' keys, greyed menu items, a message box's
  // icon, the table line with the accessible focus.
  Result onShortcut(const Step& step, std::string& found);
  Result onGreyed(const Step& step, std::string& found);
  Result onMessageicon(const Step& step, std::string& found);
  Result onFocusedline(const Step& step, std::string& found);

  // SafetySteps.cpp: backups, recovery copies, and the end by SIGKILL.
  Result onBackups(const Step& step, std::string& found);
  Result onCopybackup(const Step& step, std::string& found);
  Result onRecovery(const Step& step, std::string& found);
  Result onKill(const Step& step, std::string& found);
  // ProcessSteps.cpp: a shell command, and a second instance of the application.
  Result onRun(const Step& step, std::string& found);
  Result onSecond(const Step& step, std::string& found);

  // PrintSteps.cpp: holding a job, the jobs on the scheduler, and what the
  // captured document holds.
  void setUpPrinting();
  // The abort dialog of a running job, when it is shown.
  QWidget* abortDialog() const;
  // Where the scheduler's capture queue kept the document of `job`.
  QString captured(int job) const;
  Result onHold(const Step& step, std::string& found);
  Result onRelease(const Step& step, std::string& found);
  Result holdOrRelease(const Step& step, std::string& found, bool hold);
  Result onEnabled(const Step& step, std::string& found);
  Result onScheduler(const Step& step, std::string& found);
  Result onCanceljob(const Step& step, std::string& found);
  Result expectJob(const Step& step, std::string& found);
  Result onJobcount(const Step& step, std::string& found);
  Result onJoboption(const Step& step, std::string& found);
  Result onLpoptions(const Step& step, std::string& found);
  Result onPrinted(const Step& step, std::string& found);
  Result printedRegister(const printtest::PrintedDocument& doc, std::string& found);
  Result printedLine(const Step& step, const printtest::PrintedDocument& doc, std::string& found);

  // DesktopSteps.cpp: handing the window to a check outside the runner.
  Result onHandoff(const Step& step, std::string& found);

  // LookSteps.cpp: the keyboard focus, how controls are drawn, whole lines.
  Result onFocused(const Step& step, std::string& found);
  Result onWindowname(const Step& step, std::string& found);
  Result onPicture(const Step& step, std::string& found);
  Result onWhole(const Step& step, std::string& found);

  Script script_;
  Fixtures fixtures_;
  penwick::PenwickApplication& app_;
  QTimer timer_;
  std::size_t next_ = 0;
  QElapsedTimer waiting_;
  bool isWaiting_ = false;
  int depth_ = 0;    // posted actions still on the stack
  int pending_ = 0;  // posted actions not yet started
  std::vector<QPointer<QWidget>> helpWindows_;
  CompositorKeys compositorKeys_;  // the keys of `key` steps under Wayland
  int helpTarget_ = 0;             // 0: the active window
  bool holdPrinting_ = false;
  std::string jobUser_;
  int currentJob_ = 0;
  int second_ = -1;                     // the second instance's process, while it runs
  int secondOutput_ = -1;               // what it says, in an anonymous file
  QString handedOff_;                   // the file a `handoff` waits to see removed
  std::map<QString, QImage> pictures_;  // kept by `picture`
};

}  // namespace scenario
