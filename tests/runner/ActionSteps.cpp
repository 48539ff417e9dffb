// The steps that act on the application as a whole: today's date, start, menu
// commands, the scroll bar, closing, which window later steps act on, and the
// mouse wheel over the table.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "UiProbe.h"
#include "app/MainWindow.h"
#include "app/PenwickApplication.h"
#include "framework/Surface.h"
#include "framework/TestSeams.h"

namespace scenario {

// The main window, when the user can reach it: open, enabled and with no
// modal window in front of it.
QWidget* Runner::IdleMain(std::string& found) const {
  if (QWidget* modal = ActiveModal()) {
    found = "a modal window is open: " + Describe(modal).toStdString();
    return nullptr;
  }
  QWidget* main = MainWidget();
  if (!main) {
    found = "the main window is not open";
    return nullptr;
  }
  if (!main->isEnabled()) {
    found = "the main window is disabled";
    return nullptr;
  }
  return main;
}

Runner::Result Runner::OnToday(const Step& step, std::string& found) {
  const QDate date = QDate::fromString(Arg(step, 0), "MM/dd/yyyy");
  if (!date.isValid()) {
    found = "not a date MM/DD/YYYY";
    return Result::Fail;
  }
  fw::seams::SetToday(date);
  return Result::Done;
}

// start ["PATH"]: as penwick starts, or as penwick PATH does; the path's
// bytes go as written, UTF-8 or not.
Runner::Result Runner::OnStart(const Step& step, std::string&) {
  if (step.Args.empty()) {
    Post([this] { app_.Start(); });
  } else {
    Post([this, path = step.Args[0].Text] { app_.StartOpening(path); });
  }
  return Result::Done;
}

Runner::Result Runner::OnMenu(const Step& step, std::string& found) {
  QWidget* main = IdleMain(found);
  if (!main) return Result::Fail;
  int command = 0;
  if (!CommandArg(step, 0, command, found)) return Result::Fail;
  for (QAction* action : main->findChildren<QAction*>()) {
    if (action->data().isValid() && action->data().toInt() == command) {
      // A greyed item cannot be chosen: a step that tries is a mistake.
      if (!action->isEnabled()) {
        found = "the menu item is greyed";
        return Result::Fail;
      }
      Post([action] { action->trigger(); });
      return Result::Done;
    }
  }
  found = "no menu item with this command";
  return Result::Fail;
}

// scroll lineup|linedown|pageup|pagedown|top|bottom, or scroll thumb POSITION.
Runner::Result Runner::OnScroll(const Step& step, std::string& found) {
  QWidget* main = IdleMain(found);
  if (!main) return Result::Fail;
  auto* bar = main->findChild<QScrollBar*>();
  if (!bar || step.Args.empty()) {
    found = bar ? "which scroll action?" : "no scroll bar";
    return Result::Fail;
  }
  const std::string how = step.Args[0].Text;
  if (how == "thumb") {
    int position = 0;
    if (!IntArg(step, 1, position, found)) return Result::Fail;
    bar->setSliderDown(true);
    bar->setSliderPosition(position);
    bar->setSliderDown(false);
    return Result::Done;
  }
  static const std::pair<const char*, QAbstractSlider::SliderAction> kActions[] = {
      {"lineup", QAbstractSlider::SliderSingleStepSub},
      {"linedown", QAbstractSlider::SliderSingleStepAdd},
      {"pageup", QAbstractSlider::SliderPageStepSub},
      {"pagedown", QAbstractSlider::SliderPageStepAdd},
      {"top", QAbstractSlider::SliderToMinimum},
      {"bottom", QAbstractSlider::SliderToMaximum},
  };
  for (const auto& [name, action] : kActions) {
    if (how == name) {
      bar->triggerAction(action);
      return Result::Done;
    }
  }
  found = "no such scroll action";
  return Result::Fail;
}

Runner::Result Runner::OnClose(const Step&, std::string& found) {
  QWidget* main = IdleMain(found);
  if (!main) return Result::Fail;
  Post([main] { main->close(); });
  return Result::Done;
}

// in help N: later steps act on the Nth help window opened; in active: on the
// active window again.
Runner::Result Runner::OnIn(const Step& step, std::string& found) {
  if (!step.Args.empty() && step.Args[0].Text == "active") {
    helpTarget_ = 0;
    return Result::Done;
  }
  int n = 0;
  if (step.Args.size() != 2 || step.Args[0].Text != "help" || !IntArg(step, 1, n, found)) {
    if (found.empty()) found = "in help N, or in active";
    return Result::Fail;
  }
  if (n < 1 || static_cast<std::size_t>(n) > helpWindows_.size()) {
    found = std::to_string(helpWindows_.size()) + " help windows were opened";
    return Result::Fail;
  }
  helpTarget_ = n;
  return Result::Done;
}

// wheel up N or wheel down N: notches of the mouse wheel over the table.
Runner::Result Runner::OnWheel(const Step& step, std::string& found) {
  if (!ActionTarget(found)) return Result::Fail;
  int notches = 0;
  if (!IntArg(step, 1, notches, found)) return Result::Fail;
  const std::string way = step.Args[0].Text;
  penwick::MainWindow* main = app_.Main();
  QWidget* surface = main ? main->DrawingSurface() : nullptr;
  if ((way != "up" && way != "down") || !surface) {
    found = surface ? "wheel up N or wheel down N" : "the main window is not open";
    return Result::Fail;
  }
  const QPoint at(300, 100);  // in the table
  const QPoint delta(0, (way == "up" ? 120 : -120) * notches);
  QWheelEvent event(at, surface->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // As from the desktop, so that it goes on to the window when the table leaves it.
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(surface, &event);  // sendEvent would take the spontaneity away
  return Result::Done;
}

}  // namespace scenario
