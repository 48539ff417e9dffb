// The steps that look at what the windows and their controls show, and wait
// for what is open.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QScrollBar>

#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "UiProbe.h"
#include "app/MainWindow.h"
#include "app/PenwickApplication.h"
#include "framework/InputDialog.h"
#include "framework/Placement.h"

namespace scenario {
namespace {

std::string ListText(const QStringList& items) {
  std::string out;
  for (const QString& item : items) {
    if (!out.empty()) out += ' ';
    out += Quoted(item);
  }
  return out.empty() ? "no items" : out;
}

}  // namespace

Runner::Result Runner::OnHelpwindows(const Step& step, std::string& found) {
  int n = 0;
  if (!IntArg(step, 0, n, found)) return Result::Fail;
  const auto open = static_cast<int>(app_.ModelessWindows().size());
  if (open == n) return Result::Done;
  found = std::to_string(open) + " help windows are open";
  return Result::Fail;
}

// menutext N "TEXT" [right]: the text of the menu item of command N, and
// "right" when it stands at the right end of the menu bar.
Runner::Result Runner::OnMenutext(const Step& step, std::string& found) {
  int command = 0;
  if (!CommandArg(step, 0, command, found) || step.Args.size() < 2) {
    if (found.empty()) found = "menutext N \"TEXT\" [right]";
    return Result::Fail;
  }
  const bool right = step.Args.size() > 2 && step.Args[2].Text == "right";
  QWidget* main = MainWidget();
  if (!main) {
    found = "the main window is not open";
    return Result::Fail;
  }
  auto* bar = main->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  for (QAction* action : main->findChildren<QAction*>()) {
    if (!action->data().isValid() || action->data().toInt() != command) continue;
    // Drawn at the right end of the bar: nearer to it than to the last item on the left.
    bool atRight = false;
    if (bar && bar->actions().contains(action)) {
      const QRect place = bar->actionGeometry(action);
      atRight = place.isValid() && bar->width() - place.right() < place.left() / 2;
    }
    if (action->text() == Arg(step, 1) && atRight == right) return Result::Done;
    found = Quoted(action->text()) + (atRight ? " at the right end" : "");
    return Result::Fail;
  }
  found = "no menu item with this command";
  return Result::Fail;
}

// The item of the menu bar that the keyboard or the mouse has highlighted.
Runner::Result Runner::OnMenuactive(const Step& step, std::string& found) {
  QWidget* main = MainWidget();
  auto* bar = main ? main->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  QAction* active = bar ? bar->activeAction() : nullptr;
  if (active && active->text() == Arg(step, 0)) return Result::Done;
  found = active ? Quoted(active->text()) : "no item is highlighted";
  return Result::Fail;
}

// shown yes|no: whether the main window is on the screen.
Runner::Result Runner::OnShown(const Step& step, std::string& found) {
  const bool shown = MainWidget() && MainWidget()->isVisible();
  if (shown == (step.Args[0].Text == "yes")) return Result::Done;
  found = shown ? "the main window is shown" : "the main window is not shown";
  return Result::Fail;
}

namespace {

bool CaptionIs(QWidget* window, const QString& wanted, std::string& found) {
  const QString caption = window ? window->windowTitle() : QString();
  if (caption == wanted) return true;
  found = Quoted(caption);
  return false;
}

}  // namespace

Runner::Result Runner::OnCaption(const Step& step, std::string& found) {
  return CaptionIs(MainWidget(), Arg(step, 0), found) ? Result::Done : Result::Fail;
}

// The caption of the window steps act on.
Runner::Result Runner::OnDialogcaption(const Step& step, std::string& found) {
  return CaptionIs(Target(), Arg(step, 0), found) ? Result::Done : Result::Fail;
}

// The position of the main window's scroll bar.
Runner::Result Runner::OnPosition(const Step& step, std::string& found) {
  int n = 0;
  if (!IntArg(step, 0, n, found)) return Result::Fail;
  auto* bar = MainWidget() ? MainWidget()->findChild<QScrollBar*>() : nullptr;
  const int position = bar ? bar->sliderPosition() : -1;
  if (position == n) return Result::Done;
  found = "position " + std::to_string(position);
  return Result::Fail;
}

// What the name field of an input or file dialog holds.
Runner::Result Runner::OnValue(const Step& step, std::string& found) {
  QWidget* window = Target();
  QWidget* field = NameField(window);
  if (!field) {
    found = "no input or file dialog: " + Describe(window).toStdString();
    return Result::Fail;
  }
  const QString value = ControlText(field);
  if (value == Arg(step, 0)) return Result::Done;
  found = Quoted(value);
  return Result::Fail;
}

// The folder a file dialog shows.
Runner::Result Runner::OnFolder(const Step& step, std::string& found) {
  auto* dialog = qobject_cast<QFileDialog*>(Target());
  if (!dialog) {
    found = "no file dialog: " + Describe(Target()).toStdString();
    return Result::Fail;
  }
  const QString folder = dialog->directory().absolutePath();
  if (folder == Arg(step, 0)) return Result::Done;
  found = Quoted(folder);
  return Result::Fail;
}

// named ID "NAME" ["DESCRIPTION"]: what a screen reader reads for the control.
Runner::Result Runner::OnNamed(const Step& step, std::string& found) {
  QWidget* window = Target();
  int id = 0;
  if (!ControlArg(step, 0, window, id, found) || step.Args.size() < 2) {
    if (found.empty()) found = "named ID \"NAME\" [\"DESCRIPTION\"]";
    return Result::Fail;
  }
  QWidget* control = FindControl(window, id);
  QAccessibleInterface* iface = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
  if (!iface) {
    found = "no control " + std::to_string(id) + " in " + Describe(window).toStdString();
    return Result::Fail;
  }
  const QString name = iface->text(QAccessible::Name);
  const QString description = iface->text(QAccessible::Description);
  if (name == Arg(step, 1) && (step.Args.size() < 3 || description == Arg(step, 2)))
    return Result::Done;
  found = Quoted(name) + " " + Quoted(description);
  return Result::Fail;
}

// The control whose id is the first argument, in the window steps act on.
QWidget* Runner::ControlOf(const Step& step, int& id, std::string& found) const {
  QWidget* window = Target();
  if (!ControlArg(step, 0, window, id, found)) return nullptr;
  QWidget* control = FindControl(window, id);
  if (!control)
    found = "no control " + std::to_string(id) + " in " + Describe(window).toStdString();
  return control;
}

Runner::Result Runner::OnText(const Step& step, std::string& found) {
  int id = 0;
  QWidget* control = ControlOf(step, id, found);
  if (!control) return Result::Fail;
  const QString text = ControlText(control);
  if (text == Arg(step, 1)) return Result::Done;
  found = Quoted(text);
  return Result::Fail;
}

// items ID "ITEM"...: every item of a list or combo box, in the order shown.
Runner::Result Runner::OnItems(const Step& step, std::string& found) {
  int id = 0;
  QWidget* control = ControlOf(step, id, found);
  if (!control) return Result::Fail;
  QStringList items;
  if (!ControlItems(control, items)) {
    found = "control " + std::to_string(id) + " is no list or combo box";
    return Result::Fail;
  }
  QStringList wanted;
  for (std::size_t i = 1; i < step.Args.size(); ++i) wanted << Arg(step, i);
  if (items == wanted) return Result::Done;
  found = ListText(items);
  return Result::Fail;
}

Runner::Result Runner::OnSelected(const Step& step, std::string& found) {
  int id = 0;
  QWidget* control = ControlOf(step, id, found);
  if (!control) return Result::Fail;
  const QString selected = SelectedItem(control);
  if (selected == Arg(step, 1)) return Result::Done;
  found = selected.isEmpty() ? "nothing selected" : Quoted(selected);
  return Result::Fail;
}

// dropdown ID|types open|closed: whether the drop-down list of combo box ID
// (of the file dialog's "Files of type" box) is open; it waits for it, as a
// list opens and closes a little after its key.
Runner::Result Runner::OnDropdown(const Step& step, std::string& found) {
  QWidget* window = Target();
  int id = 0;
  QWidget* control = nullptr;
  if (Arg(step, 0) == "types" && IsFileDialog(window))
    control = window->findChild<QComboBox*>("fileTypeCombo");
  else
    control = ControlOf(step, id, found);
  auto* combo = qobject_cast<QComboBox*>(control);
  if (!combo) {
    if (found.empty()) found = "no combo box " + Arg(step, 0).toStdString();
    return Result::Fail;
  }
  const bool open = combo->view() && combo->view()->isVisible();
  if (open == (step.Args[1].Text == "open")) return Result::Done;
  found = open ? "the list is open" : "the list is closed";
  return Result::Wait;
}

// expect dialog NAME | input "CAPTION" "PROMPT" | message "TEXT" "CAPTION" |
// main | ended | job "TITLE" STATE | pagebreak (a job held by `hold printing`
// waits at its page break): waits until that is so.
Runner::Result Runner::OnExpect(const Step& step, std::string& found) {
  if (step.Args.empty()) {
    found = "expect what?";
    return Result::Fail;
  }
  const std::string what = step.Args[0].Text;
  if (what == "job") return ExpectJob(step, found);
  if (what == "pagebreak") {
    found = holdPrinting_ ? "no job waits at its page break" : "printing is not held";
    return atPageBreak_ ? Result::Done : Result::Wait;
  }
  QWidget* modal = ActiveModal();
  // A running job's abort dialog counts as the window in front.
  if (!modal) modal = AbortDialog();
  found = Idle() || modal ? Describe(modal).toStdString() : "a command still running";
  if (what == "ended") {
    found = "the application is still running (" + found + ")";
    return Result::Wait;
  }
  // The main window's start-up (the file named on the command line) runs once
  // it is on the screen.
  if (what == "main")
    return Idle() && !modal && !fw::AwaitsScreen(MainWidget()) ? Result::Done : Result::Wait;
  if (what == "dialog") {
    if (step.Args.size() != 2) {
      found = "expect dialog NAME";
      return Result::Fail;
    }
    return modal && TemplateOf(modal).compare(Arg(step, 1), Qt::CaseInsensitive) == 0
               ? Result::Done
               : Result::Wait;
  }
  if (what == "input" || what == "message") {
    if (step.Args.size() != 3) {
      found = "expect " + what + " \"...\" \"...\"";
      return Result::Fail;
    }
    if (what == "input") {
      const bool ok = modal && IsInputDialog(modal) && modal->windowTitle() == Arg(step, 1) &&
                      ControlText(FindControl(modal, fw::kInputPromptId)) == Arg(step, 2);
      return ok ? Result::Done : Result::Wait;
    }
    const bool ok = modal && IsMessageBox(modal) && MessageText(modal) == Arg(step, 1) &&
                    MessageCaption(modal) == Arg(step, 2);
    return ok ? Result::Done : Result::Wait;
  }
  found = "expect dialog, input, message, main or ended";
  return Result::Fail;
}

}  // namespace scenario
