// The steps about the Edit menu's commands: their keys, and what they leave on
// the screen: greyed menu items, the icon of a message box, and the table
// line a screen reader has been pointed at.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "UiProbe.h"
#include "app/MainWindow.h"
#include "app/PenwickApplication.h"
#include "app/RegisterTable.h"

namespace scenario {

// shortcut "KEYS": the key sequence ("Ctrl+Shift+Z", "F3") pressed in the
// window steps act on, as a menu item's keys are.
Runner::Result Runner::OnShortcut(const Step& step, std::string& found) {
  QWidget* window = ActionTarget(found);
  if (!window) return Result::Fail;
  const QKeySequence keys(Arg(step, 0));
  if (keys.isEmpty()) {
    found = "no such key sequence";
    return Result::Fail;
  }
  QPointer<QWidget> receiver = window->focusWidget() ? window->focusWidget() : window;
  Post([receiver, keys] {
    if (!receiver) return;
    // Keys go to the window the user works in: the active one.
    AskToActivate(receiver->window());
    QApplication::processEvents();
    QTest::keySequence(receiver, keys);
  });
  return Result::Done;
}

namespace {

// The main window's menu item of command `command`; nullptr, and why, when none.
QAction* MenuItemOf(QWidget* main, int command, std::string& found) {
  if (!main) {
    found = "the main window is not open";
    return nullptr;
  }
  for (QAction* action : main->findChildren<QAction*>())
    if (action->data().isValid() && action->data().toInt() == command) return action;
  found = "no menu item with this command";
  return nullptr;
}

}  // namespace

// greyed N yes|no: whether the menu item of command N is greyed.
Runner::Result Runner::OnGreyed(const Step& step, std::string& found) {
  int command = 0;
  if (!CommandArg(step, 0, command, found)) return Result::Fail;
  const QAction* action = MenuItemOf(MainWidget(), command, found);
  if (!action) return Result::Fail;
  if (action->isEnabled() != (step.Args[1].Text == "yes")) return Result::Done;
  found = action->isEnabled() ? "enabled" : "greyed";
  return Result::Fail;
}

// checked N yes|no: whether the menu item of command N shows a check mark.
Runner::Result Runner::OnChecked(const Step& step, std::string& found) {
  int command = 0;
  if (!CommandArg(step, 0, command, found)) return Result::Fail;
  const QAction* action = MenuItemOf(MainWidget(), command, found);
  if (!action) return Result::Fail;
  if (action->isChecked() == (step.Args[1].Text == "yes")) return Result::Done;
  found = action->isChecked() ? "checked" : "not checked";
  return Result::Fail;
}

// popup "ITEM"...: the items of the pop-up menu open now, separators left
// out; a greyed item ends in " (greyed)", a checked one in " (checked)".
Runner::Result Runner::OnPopup(const Step& step, std::string& found) {
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!popup) {
    found = "no pop-up menu is open";
    return Result::Wait;
  }
  std::vector<QString> items;
  for (const QAction* action : popup->actions()) {
    if (action->isSeparator()) continue;
    QString item = action->text();
    if (!action->isEnabled()) item += " (greyed)";
    if (action->isChecked()) item += " (checked)";
    items.push_back(item);
  }
  bool same = items.size() == step.Args.size();
  for (std::size_t i = 0; same && i < items.size(); ++i) same = items[i] == Arg(step, i);
  if (same) return Result::Done;
  QStringList shown;
  for (const QString& item : items) shown << QString::fromStdString(Quoted(item));
  found = shown.join(' ').toStdString();
  return Result::Fail;
}

// messageicon none|question|exclamation|information: the icon of the
// message box in front.
Runner::Result Runner::OnMessageicon(const Step& step, std::string& found) {
  auto* box = qobject_cast<QMessageBox*>(ActiveModal());
  if (!box) {
    found = "no message box is open";
    return Result::Fail;
  }
  static const std::pair<QMessageBox::Icon, const char*> kIcons[] = {
      {QMessageBox::NoIcon, "none"},         {QMessageBox::Question, "question"},
      {QMessageBox::Warning, "exclamation"}, {QMessageBox::Information, "information"},
      {QMessageBox::Critical, "stop"},
  };
  for (const auto& [icon, name] : kIcons) {
    if (icon != box->icon()) continue;
    if (step.Args[0].Text == name) return Result::Done;
    found = name;
    return Result::Fail;
  }
  found = "an icon of no name";
  return Result::Fail;
}

// focusedline N|none [COLUMN]: the table line whose cell has the accessible
// focus, as a screen reader asks for it ("off" for a row not drawn), and the
// cell's column (0..6).
Runner::Result Runner::OnFocusedline(const Step& step, std::string& found) {
  if (step.Args.empty() || step.Args.size() > 2) {
    found = "focusedline N|none [COLUMN]";
    return Result::Fail;
  }
  QAccessibleInterface* table =
      FindAccessibleTable(QAccessible::queryAccessibleInterface(MainWidget()));
  if (!table) {
    found = "no accessible table";
    return Result::Fail;
  }
  QAccessibleInterface* focused = table->focusChild();
  QAccessibleTableCellInterface* cell = focused ? focused->tableCellInterface() : nullptr;
  // Register row N, the accessible table's row N - 1, is drawn on line N - top.
  const int line = cell ? cell->rowIndex() + 1 - app_.Main()->TopRow() : -1;
  QString place = !cell                                        ? QString("none")
                  : line >= 0 && line < penwick::table::kLines ? QString::number(line)
                                                               : QString("off");
  QString wanted = Arg(step, 0);
  if (step.Args.size() == 2 && cell) place += ' ' + QString::number(cell->columnIndex());
  if (step.Args.size() == 2) wanted += ' ' + Arg(step, 1);
  if (place == wanted) return Result::Done;
  found = place.toStdString();
  return Result::Fail;
}

}  // namespace scenario
