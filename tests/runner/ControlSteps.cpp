// The steps that act on the controls of the window steps act on: setting and
// typing texts, pressing buttons, keys, and clicks in lists and combo boxes.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "CompositorKeys.h"
#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "UiProbe.h"

namespace scenario {
namespace {

QAbstractButton* MessageButton(QWidget* box, int id) {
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

// The arguments ID "TEXT" [N] of the steps that act on a line of a list: the
// control's id and which of the lines that show TEXT (from 1).
bool LineArgs(const Step& step, QWidget* window, int& id, int& occurrence, std::string& found) {
  occurrence = 1;
  if (step.Args.size() == 3 && !IntArg(step, 2, occurrence, found)) return false;
  return (step.Args.size() == 3 || ArgCount(step, 2, found)) &&
         ControlArg(step, 0, window, id, found);
}

// The `occurrence`th item (from 1) that shows `text`: equal lines are told
// apart by their place.
QListWidgetItem* FindItem(QListWidget* list, const QString& text, int occurrence = 1) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == text && --occurrence == 0) return list->item(i);
  return nullptr;
}

// One character typed: QTest's own key click for the ASCII it knows a key
// of (the printable ones, tab, return, backspace and escape), else a key
// event that carries the text alone, as a keyboard layout or an input method
// delivers é, € or ☺.
void TypeCharacter(QWidget* receiver, const QString& character) {
  const char16_t first = character.front().unicode();
  const bool known = (first >= 0x20 && first < 0x7F) || first == '\t' || first == '\n' ||
                     first == '\r' || first == '\b' || first == 0x1B;
  if (character.size() == 1 && known) {
    QTest::keyClick(receiver, static_cast<char>(first));
    return;
  }
  QTest::sendKeyEvent(QTest::Click, receiver, Qt::Key_unknown, character, Qt::NoModifier);
}

// The text in whole characters: a character outside the first plane is two
// UTF-16 units and is typed as one.
QStringList Characters(const QString& text) {
  QStringList out;
  int i = 0;
  while (i < text.size()) {
    const int length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    out << text.mid(i, length);
    i += length;
  }
  return out;
}

}  // namespace

Runner::Result Runner::CompositorKey(const QStringList& press, int key, std::string& found) {
  switch (compositorKeys_.Press(press, key, found)) {
    case CompositorKeys::State::Arrived:
      return Result::Done;
    case CompositorKeys::State::OnItsWay:
      return Result::Wait;
    case CompositorKeys::State::Failed:
      break;
  }
  return Result::Fail;
}

QWidget* Runner::ActionTarget(std::string& found) const {
  QWidget* window = Target();
  if (!window) found = "the window is gone";
  return window;
}

Runner::Result Runner::OnSet(const Step& step, std::string& found) {
  QWidget* window = ActionTarget(found);
  int id = 0;
  if (!window || !ControlArg(step, 0, window, id, found)) return Result::Fail;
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

Runner::Result Runner::OnType(const Step& step, std::string& found) {
  QWidget* window = ActionTarget(found);
  if (!window) return Result::Fail;
  auto* field = qobject_cast<QLineEdit*>(NameField(window));
  if (!field) {
    found = "no input or file dialog: " + Describe(window).toStdString();
    return Result::Fail;
  }
  // A user types into the active window. The file dialog picks the file
  // named from the typed text only while its name field has the focus, which
  // on Wayland comes a little after the dialog is shown.
  if (window != QApplication::activeWindow()) {
    AskToActivate(window);
    found = NotYetActive(window);
    return Result::Wait;
  }
  field->clear();
  field->insert(Arg(step, 0));
  return Result::Done;
}

Runner::Result Runner::OnPress(const Step& step, std::string& found) {
  QWidget* window = ActionTarget(found);
  int id = 0;
  if (!window || !ControlArg(step, 0, window, id, found)) return Result::Fail;
  if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && (id == 1 || id == 2)) {
    // The dialog's own buttons: accepting checks the typed name as Qt does.
    QPointer<QFileDialog> guarded = dialog;
    Post([guarded, id] {
      if (!guarded) return;
      if (id == 1)
        QMetaObject::invokeMethod(guarded, "accept", Qt::DirectConnection);
      else
        guarded->reject();
    });
    return Result::Done;
  }
  QAbstractButton* button = IsMessageBox(window)
                                ? MessageButton(window, id)
                                : qobject_cast<QAbstractButton*>(FindControl(window, id));
  if (!button) {
    found = "no button " + std::to_string(id) + " in " + Describe(window).toStdString();
    return Result::Fail;
  }
  Post([button] { button->click(); });
  return Result::Done;
}

// Typed key by key into the control that has the focus, as a user types; any
// text, not only ASCII.
Runner::Result Runner::OnKeys(const Step& step, std::string& found) {
  QWidget* window = ActionTarget(found);
  if (!window) return Result::Fail;
  QPointer<QWidget> receiver = window->focusWidget();
  if (!receiver) {
    found = "no control has the focus in " + Describe(window).toStdString();
    return Result::Fail;
  }
  const QStringList typed = Characters(Arg(step, 0));
  Post([receiver, typed] {
    for (const QString& character : typed) {
      if (!receiver) return;
      TypeCharacter(receiver, character);
    }
  });
  return Result::Done;
}

// key [ctrl+][shift+][alt+]NAME: to an open pop-up menu, else to the control
// with the focus, else to the window. NAME is a key of the table or a letter.
Runner::Result Runner::OnKey(const Step& step, std::string& found) {
  // A key on its way from the compositor may have closed the window.
  if (compositorKeys_.Pressing()) return CompositorKey({}, 0, found);
  QWidget* window = ActionTarget(found);
  if (!window) return Result::Fail;
  std::string name = step.Args[0].Text;
  // Each with its name on the compositor's virtual keyboard (wtype's).
  struct Modifier {
    const char* Prefix;
    Qt::KeyboardModifier Modifier;
    const char* CompositorName;
  };
  static const Modifier kModifiers[] = {{"ctrl+", Qt::ControlModifier, "ctrl"},
                                        {"shift+", Qt::ShiftModifier, "shift"},
                                        {"alt+", Qt::AltModifier, "alt"}};
  Qt::KeyboardModifiers modifiers;
  QStringList held;
  for (bool more = true; more;) {
    more = false;
    for (const Modifier& with : kModifiers) {
      if (name.rfind(with.Prefix, 0) != 0 || name.size() == std::strlen(with.Prefix)) continue;
      modifiers |= with.Modifier;
      held << with.CompositorName;
      name.erase(0, std::strlen(with.Prefix));
      more = true;
    }
  }
  struct Key {
    const char* Name;
    Qt::Key Key;
    const char* CompositorName;
  };
  static const Key kKeys[] = {
      {"enter", Qt::Key_Return, "Return"},
      {"escape", Qt::Key_Escape, "Escape"},
      {"up", Qt::Key_Up, "Up"},
      {"down", Qt::Key_Down, "Down"},
      {"left", Qt::Key_Left, "Left"},
      {"right", Qt::Key_Right, "Right"},
      {"pageup", Qt::Key_PageUp, "Prior"},
      {"pagedown", Qt::Key_PageDown, "Next"},
      {"home", Qt::Key_Home, "Home"},
      {"end", Qt::Key_End, "End"},
      {"f1", Qt::Key_F1, "F1"},
      {"f10", Qt::Key_F10, "F10"},
      {"alt", Qt::Key_Alt, "Alt_L"},
      {"space", Qt::Key_Space, "space"},
      {"tab", Qt::Key_Tab, "Tab"},
      {"delete", Qt::Key_Delete, "Delete"},
      {"menu", Qt::Key_Menu, "Menu"},
  };
  const auto known = std::find_if(std::begin(kKeys), std::end(kKeys),
                                  [&](const auto& entry) { return name == entry.Name; });
  Qt::Key key = Qt::Key_unknown;
  QString compositorName;
  if (known != std::end(kKeys)) {
    key = known->Key;
    compositorName = known->CompositorName;
  } else if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    key = Qt::Key(Qt::Key_A + (name[0] - 'a'));
    compositorName = QString(QChar(name[0]));
  }
  if (key == Qt::Key_unknown || (key == Qt::Key_Alt && modifiers != Qt::NoModifier)) {
    found = "no such key";
    return Result::Fail;
  }
  QWidget* popup = QApplication::activePopupWidget();
  QPointer<QWidget> receiver = popup                   ? popup
                               : window->focusWidget() ? window->focusWidget()
                                                       : window;
  // The window the key goes to is the active one, as a window manager makes
  // the owner of a dialog once the dialog has closed (the offscreen platform
  // does not), so that its shortcuts are reached: the step waits for it.
  if (!popup && window != QApplication::activeWindow() && !compositorKeys_.Pressing()) {
    AskToActivate(window);
    found = NotYetActive(window);
    return Result::Wait;
  }
  if (CompositorKeys::Used()) {
    // Under Wayland from the compositor's keyboard, to the window it has
    // given the keyboard, as a user's key goes.
    QStringList press;
    for (const QString& modifier : held) press << "-M" << modifier;
    press << "-k" << compositorName;
    for (const QString& modifier : held) press << "-m" << modifier;
    return CompositorKey(press, key, found);
  }
  Post([receiver, key, modifiers] {
    if (!receiver) return;
    if (key == Qt::Key_Alt)
      PressLoneAlt(receiver);
    else
      QTest::keyClick(receiver, key, modifiers);
  });
  return Result::Done;
}

// action ID "LINE" [N]: what a screen reader does to act on the Nth line
// that shows LINE: the first action of the line's accessible interface.
Runner::Result Runner::OnAction(const Step& step, std::string& found) {
  QWidget* window = ActionTarget(found);
  int id = 0, occurrence = 1;
  if (!window || !LineArgs(step, window, id, occurrence, found)) return Result::Fail;
  auto* list = qobject_cast<QListWidget*>(FindControl(window, id));
  QListWidgetItem* item = list ? FindItem(list, Arg(step, 1), occurrence) : nullptr;
  if (!item) {
    found = "no line " + Quoted(Arg(step, 1)) + " number " + std::to_string(occurrence) +
            " in list " + std::to_string(id);
    return Result::Fail;
  }
  QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(list);
  QAccessibleInterface* line = listInterface ? listInterface->child(list->row(item)) : nullptr;
  QAccessibleActionInterface* actions = line ? line->actionInterface() : nullptr;
  if (!actions || actions->actionNames().isEmpty() ||
      line->text(QAccessible::Name) != Arg(step, 1)) {
    found =
        line ? "the line is read as " + Quoted(line->text(QAccessible::Name)) +
                   (actions ? " with the actions " + actions->actionNames().join(", ").toStdString()
                            : " with no actions")
             : "the list has no accessible line there";
    return Result::Fail;
  }
  // As over the accessibility bus: at once, from outside any dialog's loop.
  actions->doAction(actions->actionNames().front());
  return Result::Done;
}

Runner::Result Runner::OnSelect(const Step& step, std::string& found) {
  return ClickItem(step, found, false);
}

Runner::Result Runner::OnDblclick(const Step& step, std::string& found) {
  return ClickItem(step, found, true);
}

// select|dblclick ID "TEXT" [N]: the Nth of the list's items with that text;
// select also picks the item of a combo box.
Runner::Result Runner::ClickItem(const Step& step, std::string& found, bool twice) {
  QWidget* window = ActionTarget(found);
  int id = 0, occurrence = 1;
  if (!window || !LineArgs(step, window, id, occurrence, found)) return Result::Fail;
  QWidget* control = FindControl(window, id);
  const QString text = Arg(step, 1);
  if (auto* list = qobject_cast<QListWidget*>(control)) {
    QListWidgetItem* item = FindItem(list, text, occurrence);
    if (!item) {
      found = "no item " + Quoted(text) + " number " + std::to_string(occurrence) + " in list " +
              std::to_string(id);
      return Result::Fail;
    }
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QPointer<QWidget> viewport = list->viewport();
    Post([viewport, at, twice] {
      if (!viewport) return;
      // A double click is a click and then the second press, which Qt
      // reports as the double click.
      QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
      if (twice) QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    });
    return Result::Done;
  }
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && !twice) {
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0) {
      found = "no item " + Quoted(text) + " in combo box " + std::to_string(id);
      return Result::Fail;
    }
    Post([combo, index] {
      combo->setCurrentIndex(index);
      emit combo->activated(index);
    });
    return Result::Done;
  }
  found = "no list" + std::string(twice ? "" : " or combo") + " box " + std::to_string(id) +
          " in " + Describe(window).toStdString();
  return Result::Fail;
}

}  // namespace scenario
