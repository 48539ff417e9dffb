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
#include "KeyboardHandover.h"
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
    const char* Name;
    int Args;          // how many arguments it takes, or kAnyArgs where its forms differ
    Handler CarryOut;  // checks the arguments itself only where `args` is kAnyArgs
    bool AfterEnd;     // runs on once the application has ended (it only touches files)
  };
  static constexpr int kAnyArgs = -1;
  // The verb of that name; nullptr when there is none.
  static const Verb* FindVerb(const std::string& name);
  static std::span<const Verb> Verbs();

  void Tick();
  Result Run(const Step& step, std::string& found);
  [[noreturn]] void Fail(const Step& step, const std::string& found);
  [[noreturn]] void Pass();
  void Post(std::function<void()> action);
  bool Idle() const { return depth_ == 0 && pending_ == 0; }

  // The window that steps act on: a help window after `in help N`, else the
  // active modal window, else the main window.
  QWidget* Target() const;
  QWidget* MainWidget() const;

  // ActionSteps.cpp: the date, starting, the menu, the scroll bar, closing,
  // which window the steps act on, and the mouse wheel over the table.
  QWidget* IdleMain(std::string& found) const;
  Result OnToday(const Step& step, std::string& found);
  Result OnStart(const Step& step, std::string& found);
  Result OnMenu(const Step& step, std::string& found);
  Result OnScroll(const Step& step, std::string& found);
  Result OnClose(const Step& step, std::string& found);
  Result OnIn(const Step& step, std::string& found);
  Result OnWheel(const Step& step, std::string& found);

  // ControlSteps.cpp: typing, pressing, keys and clicks in the window steps act on.
  QWidget* ActionTarget(std::string& found) const;
  Result OnSet(const Step& step, std::string& found);
  Result OnType(const Step& step, std::string& found);
  Result OnPress(const Step& step, std::string& found);
  Result OnKeys(const Step& step, std::string& found);
  Result OnKey(const Step& step, std::string& found);
  Result OnAction(const Step& step, std::string& found);
  Result OnSelect(const Step& step, std::string& found);
  Result OnDblclick(const Step& step, std::string& found);
  Result ClickItem(const Step& step, std::string& found, bool twice);
  // A `key` step's key from the compositor's keyboard, under Wayland.
  Result CompositorKey(const QStringList& press, int key, std::string& found);

  // CheckSteps.cpp: what the windows and their controls show, and what is open.
  QWidget* ControlOf(const Step& step, int& id, std::string& found) const;
  Result OnHelpwindows(const Step& step, std::string& found);
  Result OnMenutext(const Step& step, std::string& found);
  Result OnMenuactive(const Step& step, std::string& found);
  Result OnShown(const Step& step, std::string& found);
  Result OnCaption(const Step& step, std::string& found);
  Result OnDialogcaption(const Step& step, std::string& found);
  Result OnPosition(const Step& step, std::string& found);
  Result OnValue(const Step& step, std::string& found);
  Result OnFolder(const Step& step, std::string& found);
  Result OnNamed(const Step& step, std::string& found);
  Result OnText(const Step& step, std::string& found);
  Result OnItems(const Step& step, std::string& found);
  Result OnSelected(const Step& step, std::string& found);
  Result OnDropdown(const Step& step, std::string& found);
  Result OnExpect(const Step& step, std::string& found);

  // TableSteps.cpp: what the register table shows, is drawn as and is read as.
  fw::Surface* TableSurface(std::string& found) const;
  bool TableLine(const Step& step, int& line, std::string& found) const;
  Result OnRow(const Step& step, std::string& found);
  Result OnRed(const Step& step, std::string& found);
  Result OnPixels(const Step& step, std::string& found);
  Result OnRules(const Step& step, std::string& found);
  Result OnPalette(const Step& step, std::string& found);
  Result OnCurrentrow(const Step& step, std::string& found);
  Result OnTableclick(const Step& step, std::string& found);
  Result OnTablepicture(const Step& step, std::string& found);
  Result OnChecked(const Step& step, std::string& found);
  Result OnPopup(const Step& step, std::string& found);
  Result OnSpoken(const Step& step, std::string& found);
  Result SpokenLine(const Step& step, int line, std::string& found);
  Result SpokenRows(const Step& step, std::string& found);

  // FileSteps.cpp: making, changing and reading files.
  Result OnFileline(const Step& step, std::string& found);
  Result OnFilelines(const Step& step, std::string& found);
  Result OnNofile(const Step& step, std::string& found);
  Result OnWritefile(const Step& step, std::string& found);
  Result OnFixture(const Step& step, std::string& found);
  Result OnScreenshot(const Step& step, std::string& found);
  Result OnMkdir(const Step& step, std::string& found);
  Result OnRemove(const Step& step, std::string& found);
  Result OnChmod(const Step& step, std::string& found);
  Result OnMkfifo(const Step& step, std::string& found);
  Result OnSymlink(const Step& step, std::string& found);
  Result OnBigfile(const Step& step, std::string& found);
  Result OnFilesizelimit(const Step& step, std::string& found);
  Result OnCopyfile(const Step& step, std::string& found);
  Result OnSamefile(const Step& step, std::string& found);

  // EditSteps.cpp: menu items' keys, greyed menu items, a message box's
  // icon, the table line with the accessible focus.
  Result OnShortcut(const Step& step, std::string& found);
  Result OnGreyed(const Step& step, std::string& found);
  Result OnMessageicon(const Step& step, std::string& found);
  Result OnFocusedline(const Step& step, std::string& found);

  // SafetySteps.cpp: backups, recovery copies, and the end by SIGKILL.
  Result OnBackups(const Step& step, std::string& found);
  Result OnCopybackup(const Step& step, std::string& found);
  Result OnRecovery(const Step& step, std::string& found);
  Result OnKill(const Step& step, std::string& found);
  // ProcessSteps.cpp: a shell command, and a second instance of the application.
  Result OnRun(const Step& step, std::string& found);
  Result OnSecond(const Step& step, std::string& found);

  // PrintSteps.cpp: holding a job, the jobs on the scheduler, and what the
  // captured document holds.
  void SetUpPrinting();
  // The abort dialog of a running job, when it is shown.
  QWidget* AbortDialog() const;
  // Where the scheduler's capture queue kept the document of `job`.
  QString Captured(int job) const;
  Result OnHold(const Step& step, std::string& found);
  Result OnRelease(const Step& step, std::string& found);
  Result HoldOrRelease(const Step& step, std::string& found, bool hold);
  Result OnEnabled(const Step& step, std::string& found);
  Result OnScheduler(const Step& step, std::string& found);
  Result OnCanceljob(const Step& step, std::string& found);
  Result ExpectJob(const Step& step, std::string& found);
  Result OnJobcount(const Step& step, std::string& found);
  Result OnJoboption(const Step& step, std::string& found);
  Result OnLpoptions(const Step& step, std::string& found);
  Result OnPrinted(const Step& step, std::string& found);
  Result PrintedRegister(const printtest::PrintedDocument& doc, std::string& found);
  Result PrintedLine(const Step& step, const printtest::PrintedDocument& doc, std::string& found);

  // DesktopSteps.cpp: handing the window to a check outside the runner, and
  // the application's losing track of its active window.
  Result OnHandoff(const Step& step, std::string& found);
  Result OnForgetactive(const Step& step, std::string& found);

  // LookSteps.cpp: the keyboard focus, how controls are drawn, whole lines.
  Result OnFocused(const Step& step, std::string& found);
  Result OnWindowname(const Step& step, std::string& found);
  Result OnPicture(const Step& step, std::string& found);
  Result OnWhole(const Step& step, std::string& found);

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
  KeyboardHandover handover_;      // what every step waits for there
  int helpTarget_ = 0;             // 0: the active window
  bool holdPrinting_ = false;
  bool atPageBreak_ = false;  // a held job waits at its page break
  std::string jobUser_;
  int currentJob_ = 0;
  int second_ = -1;                     // the second instance's process, while it runs
  int secondOutput_ = -1;               // what it says, in an anonymous file
  QString handedOff_;                   // the file a `handoff` waits to see removed
  std::map<QString, QImage> pictures_;  // kept by `picture`
};

}  // namespace scenario
