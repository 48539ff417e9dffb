// The steps that act as a user would: start, menu commands, the scroll bar,
// closing, typing, pressing, keys and clicks in lists.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "UiProbe.h"
#include "app/MainWindow.h"
#include "app/PenwickApplication.h"
#include "framework/Surface.h"
#include "framework/TestSeams.h"

namespace scenario {
namespace {

QAbstractButton* messageButton(QWidget* box, int id) {
  for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
    const QVariant value = button->property("fwControlId");
    if (value.isValid() && value.toInt() == id) return button;
  }
  auto* message = qobject_cast<QMessageBox*>(box);
  if (!message) return nullptr;
  switch (id) {
    case 1:
      return message->button(QMessageBox::Ok);
    case 2:
      return message->button(QMessageBox::Cancel);
    case 6:
      return message->button(QMessageBox::Yes);
    case 7:
      return message->button(QMessageBox::No);
    default:
      return nullptr;
  }
}

// Alt pressed and released with no other key, as the desktop delivers it:
// the press first offered as a possible shortcut.
void PressLoneAlt(QWidget* receiver) {
  QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(receiver, &override);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(receiver, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(receiver, &release);
}

// The `occurrence`th item (from 1) that shows `text`: equal lines are told
// apart by their place.
QListWidgetItem* findItem(QListWidget* list, const QString& text, int occurrence = 1) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == text && --occurrence == 0) return list->item(i);
  return nullptr;
}

}  // namespace

Runner::Result Runner::actions(const Step& step, std::string& found, bool& handled) {
  handled = true;
  const std::string& verb = step.verb;

  if (verb == "today") {
    if (!ArgCount(step, 1, found)) return Result::Fail;
    const QDate date = QDate::fromString(Arg(step, 0), "MM/dd/yyyy");
    if (!date.isValid()) {
      found = "not a date MM/DD/YYYY";
      return Result::Fail;
    }
    fw::seams::SetToday(date);
    return Result::Done;
  }
  if (verb == "start") {
    // start ["PATH"]: as penwick starts, or as penwick PATH does.
    if (step.args.empty()) {
      post([this] { app_.Start(); });
    } else {
      post([this, path = Arg(step, 0).toStdString()] { app_.StartOpening(path); });
    }
    return Result::Done;
  }
  if (verb == "menu" || verb == "scroll" || verb == "close") {
    if (QWidget* modal = ActiveModal()) {
      found = "a modal window is open: " + Describe(modal).toStdString();
      return Result::Fail;
    }
    QWidget* main = mainWidget();
    if (!main) {
      found = "the main window is not open";
      return Result::Fail;
    }
    if (!main->isEnabled()) {
      found = "the main window is disabled";
      return Result::Fail;
    }
    if (verb == "close") {
      post([main] { main->close(); });
      return Result::Done;
    }
    if (verb == "menu") {
      int command = 0;
      if (!IntArg(step, 0, command, found)) return Result::Fail;
      for (QAction* action : main->findChildren<QAction*>()) {
        if (action->data().isValid() && action->data().toInt() == command) {
          post([action] { action->trigger(); });
          return Result::Done;
        }
      }
      found = "no menu item with this command";
      return Result::Fail;
    }
    auto* bar = main->findChild<QScrollBar*>();
    if (!bar || step.args.empty()) {
      found = bar ? "which scroll action?" : "no scroll bar";
      return Result::Fail;
    }
    const std::string how = step.args[0].text;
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
  if (verb == "in") {
    if (!step.args.empty() && step.args[0].text == "active") {
      helpTarget_ = 0;
      return Result::Done;
    }
    int n = 0;
    if (step.args.size() != 2 || step.args[0].text != "help" || !IntArg(step, 1, n, found)) {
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

  static const char* const kWindowActions[] = {"set", "type",   "keys",     "press",
                                               "key", "select", "dblclick", "wheel"};
  if (std::find(std::begin(kWindowActions), std::end(kWindowActions), verb) ==
      std::end(kWindowActions)) {
    handled = false;
    return Result::Fail;
  }
  QWidget* window = target();
  if (!window) {
    found = "the window is gone";
    return Result::Fail;
  }
  if (verb == "set") {
    int id = 0;
    if (!ArgCount(step, 2, found) || !IntArg(step, 0, id, found)) return Result::Fail;
    auto* edit = qobject_cast<QLineEdit*>(FindControl(window, id));
    if (!edit) {
      found = "no edit control " + std::to_string(id) + " in " + Describe(window).toStdString();
      return Result::Fail;
    }
    edit->setFocus();
    edit->clear();
    edit->insert(Arg(step, 1));
    return Result::Done;
  }
  if (verb == "type") {
    if (!ArgCount(step, 1, found)) return Result::Fail;
    auto* field = qobject_cast<QLineEdit*>(NameField(window));
    if (!field) {
      found = "no input or file dialog: " + Describe(window).toStdString();
      return Result::Fail;
    }
    field->clear();
    field->insert(Arg(step, 0));
    return Result::Done;
  }
  if (verb == "press") {
    int id = 0;
    if (!ArgCount(step, 1, found) || !IntArg(step, 0, id, found)) return Result::Fail;
    if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && (id == 1 || id == 2)) {
      // The dialog's own buttons: accepting checks the typed name as Qt does.
      QPointer<QFileDialog> guarded = dialog;
      post([guarded, id] {
        if (!guarded) return;
        if (id == 1)
          QMetaObject::invokeMethod(guarded, "accept", Qt::DirectConnection);
        else
          guarded->reject();
      });
      return Result::Done;
    }
    QAbstractButton* button = IsMessageBox(window)
                                  ? messageButton(window, id)
                                  : qobject_cast<QAbstractButton*>(FindControl(window, id));
    if (!button) {
      found = "no button " + std::to_string(id) + " in " + Describe(window).toStdString();
      return Result::Fail;
    }
    post([button] { button->click(); });
    return Result::Done;
  }
  if (verb == "keys") {
    // Typed key by key into the control that has the focus, as a user types.
    if (!ArgCount(step, 1, found)) return Result::Fail;
    QPointer<QWidget> receiver = window->focusWidget();
    if (!receiver) {
      found = "no control has the focus in " + Describe(window).toStdString();
      return Result::Fail;
    }
    const QString text = Arg(step, 0);
    post([receiver, text] {
      if (receiver) QTest::keyClicks(receiver, text);
    });
    return Result::Done;
  }
  if (verb == "key") {
    // To an open pop-up menu, else to the control with the focus, else to the window.
    if (!ArgCount(step, 1, found)) return Result::Fail;
    const std::string name = step.args[0].text;
    static const std::pair<const char*, Qt::Key> kKeys[] = {
        {"enter", Qt::Key_Return},  {"escape", Qt::Key_Escape},     {"up", Qt::Key_Up},
        {"down", Qt::Key_Down},     {"left", Qt::Key_Left},         {"right", Qt::Key_Right},
        {"pageup", Qt::Key_PageUp}, {"pagedown", Qt::Key_PageDown}, {"home", Qt::Key_Home},
        {"end", Qt::Key_End},       {"f10", Qt::Key_F10},           {"alt", Qt::Key_Alt},
    };
    const auto known = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [&](const auto& entry) { return name == entry.first; });
    if (known == std::end(kKeys)) {
      found = "no such key";
      return Result::Fail;
    }
    const Qt::Key key = known->second;
    QWidget* popup = QApplication::activePopupWidget();
    QPointer<QWidget> receiver = popup                   ? popup
                                 : window->focusWidget() ? window->focusWidget()
                                                         : window;
    post([receiver, key] {
      if (!receiver) return;
      if (key == Qt::Key_Alt)
        PressLoneAlt(receiver);
      else
        QTest::keyClick(receiver, key);
    });
    return Result::Done;
  }
  if (verb == "wheel") {
    // wheel up N or wheel down N: notches of the mouse wheel over the table.
    int notches = 0;
    if (!ArgCount(step, 2, found) || !IntArg(step, 1, notches, found)) return Result::Fail;
    const std::string way = step.args[0].text;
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
  if (verb == "select" || verb == "dblclick") {
    // select|dblclick ID "TEXT" [N]: the Nth of the list's items with that text.
    int id = 0, occurrence = 1;
    if (step.args.size() == 3 && !IntArg(step, 2, occurrence, found)) return Result::Fail;
    if ((step.args.size() != 3 && !ArgCount(step, 2, found)) || !IntArg(step, 0, id, found))
      return Result::Fail;
    QWidget* control = FindControl(window, id);
    const QString text = Arg(step, 1);
    if (auto* list = qobject_cast<QListWidget*>(control)) {
      QListWidgetItem* item = findItem(list, text, occurrence);
      if (!item) {
        found = "no item " + Quoted(text) + " number " + std::to_string(occurrence) + " in list " +
                std::to_string(id);
        return Result::Fail;
      }
      list->scrollToItem(item);
      const QPoint at = list->visualItemRect(item).center();
      QPointer<QWidget> viewport = list->viewport();
      const bool twice = verb == "dblclick";
      post([viewport, at, twice] {
        if (!viewport) return;
        // A double click is a click and then the second press, which Qt
        // reports as the double click.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        if (twice) QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
      });
      return Result::Done;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && verb == "select") {
      const int index = combo->findText(text, Qt::MatchExactly);
      if (index < 0) {
        found = "no item " + Quoted(text) + " in combo box " + std::to_string(id);
        return Result::Fail;
      }
      post([combo, index] {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
      });
      return Result::Done;
    }
    found = "no list" + std::string(verb == "select" ? " or combo" : "") + " box " +
            std::to_string(id) + " in " + Describe(window).toStdString();
    return Result::Fail;
  }
  handled = false;
  return Result::Fail;
}

}  // namespace scenario
