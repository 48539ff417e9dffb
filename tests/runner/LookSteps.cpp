// The steps that check how a window looks where a user would see it: which
// control has the keyboard focus, the name a screen reader reads for the
// window, whether a control is drawn as it was at an earlier step (its
// picture kept under a name), and whether a list line is drawn whole.
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <cstdlib>

#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "UiProbe.h"

namespace scenario {

// focused ID: the control with the keyboard focus in the window steps act on.
Runner::Result Runner::OnFocused(const Step& step, std::string& found) {
  int id = 0;
  QWidget* control = ControlOf(step, id, found);
  if (!control) return Result::Fail;
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == control || control->isAncestorOf(focus))) return Result::Done;
  found = focus ? "the focus is on " + Describe(focus).toStdString() : "nothing has the focus";
  return Result::Wait;
}

// windowname "NAME": the name assistive technologies read for the window
// steps act on.
Runner::Result Runner::OnWindowname(const Step& step, std::string& found) {
  QWidget* window = Target();
  QAccessibleInterface* iface = window ? QAccessible::queryAccessibleInterface(window) : nullptr;
  if (!iface) {
    found = "no window";
    return Result::Fail;
  }
  const QString name = iface->text(QAccessible::Name);
  if (name == Arg(step, 0)) return Result::Done;
  found = Quoted(name);
  return Result::Fail;
}

// picture ID "NAME": keeps the picture of control ID under NAME;
// picture ID "NAME" same|differs: the control is drawn as in that picture, or not.
Runner::Result Runner::OnPicture(const Step& step, std::string& found) {
  int id = 0;
  QWidget* control = ControlOf(step, id, found);
  if (!control) return Result::Fail;
  const QString name = Arg(step, 1);
  const QImage now = control->grab().toImage();
  if (step.Args.size() == 2) {
    pictures_[name] = now;
    return Result::Done;
  }
  const QString how = step.Args.size() == 3 ? Arg(step, 2) : QString();
  if (how != "same" && how != "differs") {
    found = "picture ID \"NAME\" [same|differs]";
    return Result::Fail;
  }
  const auto kept = pictures_.find(name);
  if (kept == pictures_.end()) {
    found = "no picture kept as " + Quoted(name);
    return Result::Fail;
  }
  if ((kept->second == now) == (how == "same")) return Result::Done;
  found = how == "same" ? "it is drawn differently" : "it is drawn the same";
  return Result::Wait;
}

// whole ID "TEXT": the line TEXT of list ID is drawn whole, neither cut at
// the list's edge nor shortened with "…": the ink of the line, scrolled into
// view, is as wide as the text in the list's font.
Runner::Result Runner::OnWhole(const Step& step, std::string& found) {
  int id = 0;
  QWidget* control = ControlOf(step, id, found);
  auto* list = qobject_cast<QListWidget*>(control);
  if (!list) {
    if (control) found = "control " + std::to_string(id) + " is no list";
    return Result::Fail;
  }
  const QString text = Arg(step, 1);
  const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
  if (items.isEmpty()) {
    found = "no line " + Quoted(text);
    return Result::Fail;
  }
  list->scrollToItem(items.front());
  const QRect line = list->visualItemRect(items.front());
  const QImage image = list->viewport()->grab(line).toImage();
  // Ink: what differs from the line's own background, read at its left end.
  const QColor background = image.pixelColor(0, image.height() / 2);
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y) {
      const QColor c = image.pixelColor(x, y);
      const int difference = std::abs(c.red() - background.red()) +
                             std::abs(c.green() - background.green()) +
                             std::abs(c.blue() - background.blue());
      if (difference < 192) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  const int wanted = QFontMetrics(list->font()).boundingRect(text).width();
  const int inked = first < 0 ? 0 : last - first + 1;
  if (inked >= wanted - 1) return Result::Done;
  found = "its ink is " + std::to_string(inked) + " pixels wide, the text " +
          std::to_string(wanted) + " in a line of " + std::to_string(line.width());
  return Result::Wait;
}

}  // namespace scenario
