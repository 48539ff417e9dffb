// Controls by id: the edit's one line without control characters, the sorted list box and the data
// its items carry, the scroll bar's notifications, the drop-down list and a button's focus.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "AppFixture.h"
#include "framework/Controls.h"
#include "framework/Styles.h"

namespace fwtest {
namespace {

using namespace fw;

class ControlsTest : public AppFixture {};

TEST_F(ControlsTest, AnEditTakesAPastedTextAsOneLine) {
  struct Case {
    QString Pasted;
    std::string Stored;
  };
  const Case cases[] = {
      {"Grocer\nMain St", "Grocer Main St"},
      {"Grocer\r\nMain St\r\n", "Grocer Main St "},  // CR LF is one line break
      {"a\rb\n\nc", "a b  c"},
      // Every other control character becomes a blank too.
      {QString("Tab\there") + QChar(0) + "\x1b[1m\x7f", "Tab here  [1m "},
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Pasted.toStdString());
    std::string payee = "x";
    auto dialog = std::make_unique<ScriptedDialog>(Main(), [&](ScriptedDialog& d) {
      QLineEdit* field = EditOf(d, 10);
      field->selectAll();
      QApplication::clipboard()->setText(c.Pasted);
      field->paste();
      ButtonOf(d, 1)->click();
    });
    dialog->BindText(10, payee, 41);
    EXPECT_EQ(app_->ExecDialog(std::move(dialog)), kIdOk);
    EXPECT_EQ(payee, c.Stored);
  }
  // A text set by the program, or typed over a selection, is held to it too.
  Edit field(20, {}, 0);
  field.Create(*Main());
  field.SetText("one\ntwo");
  EXPECT_EQ(field.Text(), "one two");
}

TEST_F(ControlsTest, SortedListBoxInsertsInPlaceIgnoringCaseAndUnsortedKeepsOrder) {
  std::vector<std::string> sorted, unsorted;
  std::vector<int> indices;
  auto dialog = std::make_unique<ScriptedDialog>(Main(), [&](ScriptedDialog& d) {
    for (const char* text : {"99", "100", "abd", "ABC", "  $5.00", "100"}) {
      indices.push_back(d.ListBoxById(12)->Add(text));
      d.ListBoxById(13)->Add(text);
    }
    for (int i = 0; i < d.ListBoxById(12)->Count(); ++i) {
      sorted.push_back(d.ListBoxById(12)->ItemText(i));
      unsorted.push_back(d.ListBoxById(13)->ItemText(i));
    }
    EXPECT_EQ(d.ListBoxById(12)->Selected(), -1);
    EXPECT_TRUE(d.ListBoxById(12)->Delete(0));
    EXPECT_FALSE(d.ListBoxById(12)->Delete(99));
    EXPECT_EQ(d.ListBoxById(12)->Count(), 5);
    d.EndDialog(kIdOk);
  });
  app_->ExecDialog(std::move(dialog));
  EXPECT_EQ(sorted, (std::vector<std::string>{"  $5.00", "100", "100", "99", "ABC", "abd"}));
  EXPECT_EQ(unsorted, (std::vector<std::string>{"99", "100", "abd", "ABC", "  $5.00", "100"}));
  EXPECT_EQ(indices, (std::vector<int>{0, 0, 2, 2, 0, 2}));
}

// Each item keeps its number while later items are sorted in before it and
// earlier ones are deleted, so two equal texts stay told apart.
TEST_F(ControlsTest, ListBoxItemDataStaysWithItsItem) {
  std::vector<std::pair<std::string, int>> items;
  auto dialog = std::make_unique<ScriptedDialog>(Main(), [&](ScriptedDialog& d) {
    ListBox& list = *d.ListBoxById(12);
    list.Add("110  $7.00", 5);
    list.Add("99  $1.00", 2);
    list.Add("110  $7.00", 6);
    list.Add("100  $2.00", 3);
    list.Add("plain");
    EXPECT_TRUE(list.Delete(0));  // "100  $2.00"
    for (int i = 0; i < list.Count(); ++i) items.emplace_back(list.ItemText(i), list.ItemData(i));
    EXPECT_EQ(list.ItemData(-1), -1);
    EXPECT_EQ(list.ItemData(list.Count()), -1);
    d.EndDialog(kIdOk);
  });
  app_->ExecDialog(std::move(dialog));
  EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{
                       {"110  $7.00", 5}, {"110  $7.00", 6}, {"99  $1.00", 2}, {"plain", 0}}));
}

// A window that counts its scroll bar's notifications.
class ScrollWindow : public Window {
 public:
  ScrollWindow() : Window(nullptr, "scroll") {
    SetSize(200, 200);
    Bar = AddChild(std::make_unique<ScrollBar>(150, QRect(150, 0, 0, 180), kWsChild | kWsVisible));
  }
  void Notify(int id, int code) override {
    if (id == 150 && code == kSbNotify) Positions.push_back(Bar->Position());
  }
  ScrollBar* Bar;
  std::vector<int> Positions;
};

TEST_F(ControlsTest, ScrollBarNotifiesAfterEveryActionAndSetPositionDoesNot) {
  ScrollWindow window;
  ASSERT_TRUE(window.Create());
  window.Bar->SetRange(1, 195);
  window.Bar->SetPosition(500);
  EXPECT_EQ(window.Bar->Position(), 195);
  window.Bar->SetPosition(1);
  EXPECT_TRUE(window.Positions.empty());

  auto* bar = qobject_cast<QScrollBar*>(window.Bar->Widget());
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // already at the top
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // already at the bottom
  EXPECT_EQ(window.Positions, (std::vector<int>{1, 11, 12, 195, 195}));
}

// The bar's own context menu, its first item "Scroll here" chosen at `y`.
void ScrollHere(QScrollBar* bar, int y) {
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    // As the user picks it: the item highlighted, then Enter.
    menu->setActiveAction(menu->actions().front());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &enter);
  });
  const QPoint at(bar->width() / 2, y);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
  QApplication::sendEvent(bar, &event);
}

TEST_F(ControlsTest, ScrollHereAndScrollActionsNotifyOnceEachAndSetPositionStaysSilent) {
  ScrollWindow window;
  ASSERT_TRUE(window.Create());
  window.Show();
  window.Bar->SetRange(1, 195);
  window.Bar->SetPosition(1);
  auto* bar = qobject_cast<QScrollBar*>(window.Bar->Widget());

  ScrollHere(bar, bar->height() / 2);
  ASSERT_EQ(window.Positions.size(), 1u);
  const int middle = window.Positions.back();
  EXPECT_GT(middle, 50);
  EXPECT_LT(middle, 150);
  EXPECT_EQ(window.Bar->Position(), middle);

  // Moved back by the program, then to the same place by the user: told again.
  window.Bar->SetPosition(1);
  ScrollHere(bar, bar->height() / 2);
  EXPECT_EQ(window.Positions, (std::vector<int>{middle, middle}));

  window.Bar->Scroll(ScrollBar::Action::LineDown);
  window.Bar->Scroll(ScrollBar::Action::Top);
  window.Bar->Scroll(ScrollBar::Action::Top);
  window.Bar->Scroll(ScrollBar::Action::PageDown);
  window.Bar->Scroll(ScrollBar::Action::Bottom);
  window.Bar->Scroll(ScrollBar::Action::PageUp);
  window.Bar->Scroll(ScrollBar::Action::LineUp);
  EXPECT_EQ(window.Positions,
            (std::vector<int>{middle, middle, middle + 1, 1, 1, 11, 195, 185, 184}));
}

// A window with a drop-down list made in code, as the classic height with its list.
class ComboWindow : public Window {
 public:
  ComboWindow() : Window(nullptr, "combo") {
    SetSize(200, 200);
    Combo = AddChild(std::make_unique<ComboBox>(
        4, QRect(10, 10, 50, 100), kWsChild | kWsVisible | kCbsDropDownList | kCbsSort));
  }
  ComboBox* Combo;
};

TEST_F(ControlsTest, ComboBoxSelectsByPrefixAndTakesItsClosedHeight) {
  ComboWindow window;
  ASSERT_TRUE(window.Create());
  for (const char* day : {"02", "31", "00", "01"}) window.Combo->Add(day);
  EXPECT_EQ(window.Combo->Selected(), -1);
  EXPECT_TRUE(window.Combo->Delete(0));  // "00", sorted first
  EXPECT_EQ(window.Combo->ItemText(0), "01");
  EXPECT_EQ(window.Combo->SelectString("3"), 2);
  EXPECT_EQ(window.Combo->ItemText(window.Combo->Selected()), "31");
  EXPECT_EQ(window.Combo->SelectString("9"), -1);
  EXPECT_LT(window.Combo->Widget()->height(), 100);
  EXPECT_EQ(window.Combo->Widget()->width(), 50);
}

// Only the default button wears the style's frame; a focused one shows its
// dotted rectangle alone, the same whether a Tab or the program moved the
// focus there, so that Enter's button and the focus are told apart.
TEST_F(ControlsTest, AFocusedButtonLooksTheSameAfterATabAndOnlyTheDefaultWearsTheFrame) {
  QImage byProgram, byKeyboard, unfocused, asDefault, plain;
  auto dialog = std::make_unique<ScriptedDialog>(Main(), [&](ScriptedDialog& d) {
    d.Widget()->activateWindow();
    QApplication::processEvents();
    QPushButton* cancel = ButtonOf(d, 2);
    cancel->setFocus();
    EXPECT_TRUE(cancel->hasFocus());
    d.Widget()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    byProgram = cancel->grab().toImage();
    d.Widget()->setAttribute(Qt::WA_KeyboardFocusChange, true);  // as a Tab leaves it
    byKeyboard = cancel->grab().toImage();
    EditOf(d, 10)->setFocus();
    unfocused = cancel->grab().toImage();
    QPushButton* ok = ButtonOf(d, 1);
    asDefault = ok->grab().toImage();
    ok->setDefault(false);
    plain = ok->grab().toImage();
    d.EndDialog(kIdCancel);
  });
  app_->ExecDialog(std::move(dialog));
  ASSERT_FALSE(byProgram.isNull());
  EXPECT_EQ(byKeyboard, byProgram);
  EXPECT_NE(byProgram, unfocused);
  EXPECT_NE(asDefault, plain);
}

}  // namespace
}  // namespace fwtest
