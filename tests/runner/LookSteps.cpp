// The steps that check how a window looks where a user would see it: which
// control has the keyboard focus, and whether a control is drawn as it was
// at an earlier step (its picture kept under a name).
#include <QApplication>
#include <QImage>

#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "UiProbe.h"

namespace scenario {

// focused ID: the control with the keyboard focus in the window steps act on.
Runner::Result Runner::onFocused(const Step& step, std::string& found) {
  int id = 0;
  QWidget* control = controlArg(step, id, found);
  if (!control) return Result::Fail;
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == control || control->isAncestorOf(focus))) return Result::Done;
  found = focus ? "the focus is on " + Describe(focus).toStdString() : "nothing has the focus";
  return Result::Wait;
}

// picture ID "NAME": keeps the picture of control ID under NAME;
// picture ID "NAME" same|differs: the control is drawn as in that picture, or not.
Runner::Result Runner::onPicture(const Step& step, std::string& found) {
  int id = 0;
  QWidget* control = controlArg(step, id, found);
  if (!control) return Result::Fail;
  const QString name = Arg(step, 1);
  const QImage now = control->grab().toImage();
  if (step.args.size() == 2) {
    pictures_[name] = now;
    return Result::Done;
  }
  const QString how = step.args.size() == 3 ? Arg(step, 2) : QString();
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

}  // namespace scenario
