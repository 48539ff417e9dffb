// Choosing a line of a list box without a mouse: Enter and Space on the
// selected line, a screen reader's action on a line, and what is left
// selected once a line is deleted.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include "AppFixture.h"
#include "framework/Controls.h"
#include "framework/Styles.h"

namespace fwtest {
namespace {

using namespace fw;

constexpr int kPlainList = 13;

// The FORM dialog with three lines in its plain list, the last one beginning
// with blanks as the line of a check without a number does, which notes the text of
// every line chosen there (the selected one when it is told).
class ChoosingDialog : public ScriptedDialog {
 public:
  ChoosingDialog(Window* parent, std::vector<std::string>& chosen,
                 std::function<void(ScriptedDialog&)> script)
      : ScriptedDialog(parent, std::move(script)), chosen_(chosen) {}
  void Notify(int id, int code) override {
    if (id == kPlainList && code == kLbnDblClk) {
      ListBox* list = ListBoxById(id);
      chosen_.push_back(list->Selected() < 0 ? "(none)" : list->ItemText(list->Selected()));
    }
    ScriptedDialog::Notify(id, code);
  }

 protected:
  void Setup() override {
    ScriptedDialog::Setup();
    for (const char* line : {"first", "second", "  $3.00"}) ListBoxById(kPlainList)->Add(line);
  }

 private:
  std::vector<std::string>& chosen_;
};

QListWidget* ListOf(Dialog& dialog) {
  return qobject_cast<QListWidget*>(dialog.ChildById(kPlainList)->Widget());
}

std::string SelectedText(Dialog& dialog) {
  ListBox* list = dialog.ListBoxById(kPlainList);
  return list->Selected() < 0 ? "" : list->ItemText(list->Selected());
}

// With the text the key types, which a list searches its lines for.
void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
  const QString text = key == Qt::Key_Space ? " " : "\r";
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

class ListChoiceTest : public AppFixture {};

TEST_F(ListChoiceTest, EnterAndSpaceChooseTheSelectedLineElseEnterIsTheDefaultButton) {
  struct Case {
    const char* What;
    int Selected;  // -1: none; the focus is on the second line either way
    int Key;
    Qt::KeyboardModifiers Modifiers;
    std::vector<std::string> Chosen;
    int Result;  // IdOk: the default button was pressed; else the test cancelled
    const char* SelectedAfter;
  };
  const Case cases[] = {
      {"Enter", 0, Qt::Key_Return, Qt::NoModifier, {"first"}, kIdCancel, "first"},
      {"Keypad Enter", 2, Qt::Key_Enter, Qt::KeypadModifier, {"  $3.00"}, kIdCancel, "  $3.00"},
      {"Space", 0, Qt::Key_Space, Qt::NoModifier, {"first"}, kIdCancel, "first"},
      {"Enter with no line selected", -1, Qt::Key_Return, Qt::NoModifier, {}, kIdOk, ""},
      {"Ctrl+Enter", 0, Qt::Key_Return, Qt::ControlModifier, {}, kIdCancel, "first"},
      // With none selected, Space selects the line the focus is on, not the
      // next line that begins with a blank (a check without a number).
      {"Space with no line selected", -1, Qt::Key_Space, Qt::NoModifier, {}, kIdCancel, "second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<std::string> chosen;
    std::string selectedAfter = "(the script did not run)";
    auto dialog = std::make_unique<ChoosingDialog>(Main(), chosen, [&](ScriptedDialog& d) {
      QListWidget* list = ListOf(d);
      list->setFocus();
      list->setCurrentRow(1, QItemSelectionModel::NoUpdate);
      if (c.Selected >= 0) list->setCurrentRow(c.Selected);
      Press(list, c.Key, c.Modifiers);
      selectedAfter = SelectedText(d);
      d.EndDialog(kIdCancel);  // when the key did not end it
    });
    EXPECT_EQ(app_->ExecDialog(std::move(dialog)), c.Result);
    EXPECT_EQ(chosen, c.Chosen);
    EXPECT_EQ(selectedAfter, c.SelectedAfter);
  }
}

// The lines as a screen reader gets them: items of the list, named by their
// texts, whose first action chooses the line once the caller has its answer.
// (That the framework's interface is the one a screen reader on the bus
// gets is checked over the bus: tests/desktop/atspi.sh.)
TEST_F(ListChoiceTest, AScreenReadersActionOnALineChoosesIt) {
  std::vector<std::string> chosen, beforeTheLoop;
  QStringList names, actions;
  QAccessible::Role listRole = QAccessible::NoRole, lineRole = QAccessible::NoRole;
  bool secondSelected = false;
  auto dialog = std::make_unique<ChoosingDialog>(Main(), chosen, [&](ScriptedDialog& d) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ListOf(d));
    ASSERT_NE(list, nullptr);
    listRole = list->role();
    for (int i = 0; i < list->childCount(); ++i) names << list->child(i)->text(QAccessible::Name);
    QAccessibleInterface* second = list->child(1);
    lineRole = second->role();
    EXPECT_EQ(list->indexOfChild(second), 1);
    ASSERT_NE(second->actionInterface(), nullptr);
    actions = second->actionInterface()->actionNames();
    second->actionInterface()->doAction(actions.value(0));
    beforeTheLoop = chosen;
    secondSelected = second->state().selected;
    QTimer::singleShot(0, [&d] { d.EndDialog(kIdCancel); });
  });
  EXPECT_EQ(app_->ExecDialog(std::move(dialog)), kIdCancel);
  EXPECT_EQ(listRole, QAccessible::List);
  EXPECT_EQ(lineRole, QAccessible::ListItem);
  EXPECT_EQ(names, QStringList({"first", "second", "  $3.00"}));
  EXPECT_EQ(actions.value(0), QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(secondSelected);
  EXPECT_TRUE(beforeTheLoop.empty());
  EXPECT_EQ(chosen, std::vector<std::string>{"second"});
}

TEST_F(ListChoiceTest, ADeletedLineLeavesNoLineSelectedAndGoesFromTheAccessibleList) {
  std::vector<std::string> chosen;
  std::string selectedAfter = "(the script did not run)";
  QStringList names;
  bool oldLineGone = false;
  auto dialog = std::make_unique<ChoosingDialog>(Main(), chosen, [&](ScriptedDialog& d) {
    QListWidget* widget = ListOf(d);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(widget);
    const QAccessible::Id secondId = QAccessible::uniqueId(list->child(1));
    widget->setCurrentRow(1);
    d.ListBoxById(kPlainList)->Delete(1);
    selectedAfter = SelectedText(d);
    for (int i = 0; i < list->childCount(); ++i) names << list->child(i)->text(QAccessible::Name);
    oldLineGone = QAccessible::accessibleInterface(secondId) == nullptr;
    d.EndDialog(kIdCancel);
  });
  app_->ExecDialog(std::move(dialog));
  EXPECT_EQ(selectedAfter, "");
  EXPECT_EQ(names, QStringList({"first", "  $3.00"}));
  EXPECT_TRUE(oldLineGone);
}

}  // namespace
}  // namespace fwtest
