// The framework pieces that scenarios reach only indirectly: dialog units,
// transfer buffers, the sorted list box, the scroll bar's notifications,
// message box answers and the kept drawing surface.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <QPaintEvent>
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/DeviceContext.h"
#include "framework/Dialog.h"
#include "framework/DialogUnits.h"
#include "framework/FileDialog.h"
#include "framework/Fonts.h"
#include "framework/MessageBox.h"
#include "framework/Resources.h"

#include "framework/Styles.h"
#include "framework/Surface.h"
#include "framework/TestSeams.h"

namespace {

using namespace fw;

// Drives the framework through live Qt widgets, with one application shared by the suite through a
// static pointer. Calls that open a dialog or box block until it closes, so a test first queues a
// zero-delay timer, or hands a script to ScriptedDialog, which runs inside the modal loop. That
// code notes what it sees in captured locals and closes the box; the expectations follow once the
// blocking call has returned. Windows made in code are created directly and record notifications
// or paints in their own members.
constexpr ControlTemplate kFormControls[] = {
    {ControlKind::Edit, 10, "", 4, 4, 80, 12, WsBorder | WsTabStop},
    {ControlKind::Static, 11, "", 4, 20, 80, 10, SsLeft},
    {ControlKind::ListBox, 12, nullptr, 4, 34, 80, 60, LbsSort | LbsNotify | WsBorder},
    {ControlKind::ListBox, 13, nullptr, 90, 34, 80, 60, LbsNotify | WsBorder},
    {ControlKind::PushButton, 1, "OK", 4, 100, 40, 14, BsDefPushButton},
    {ControlKind::PushButton, 2, "Cancel", 50, 100, 40, 14, BsPushButton},
};
// Registered in capitals but opened as "form" by ScriptedDialog, so the scripted tests rest on the
// lookup ignoring case. The two list boxes differ in style only by LbsSort, which lets one script
// compare sorted and unsorted insertion.
constexpr DialogTemplate kForm{
    "FORM", WsPopup | WsCaption | DsModalFrame, 0, 0, 180, 120, "Form", nullptr, 0, kFormControls};

class TestApplication : public Application {
 public:
  TestApplication() : Application({"test", "Test", "Registers", "*.pwk"}) {}

 protected:
  // Ownership passes to the caller; the tests reach the window again through MainWindow() and use
  // it as the parent of their dialogs.
  std::unique_ptr<Window> InitMainWindow() override {
    auto window = std::make_unique<Window>(nullptr, "main");
    window->SetSize(300, 200);
    return window;
  }
};

// A dialog that lets the test act on it once it is open, from within its loop.
class ScriptedDialog : public Dialog {
 public:
  // The script must end the dialog, by a button or by EndDialog, or ExecDialog won't return.
  ScriptedDialog(Window* parent, std::function<void(ScriptedDialog&)> script)
      : Dialog(parent, "form"), script_(std::move(script)) {}

 protected:
  // The timer can't fire before control is back in an event loop, so the script finds the dialog
  // set up and its modal loop running. The base Setup comes first. The timer holds a bare `this`,
  // so the dialog has to outlive that first turn of the loop.
  void Setup() override {
    Dialog::Setup();
    QTimer::singleShot(0, [this] { script_(*this); });
  }

 private:
  std::function<void(ScriptedDialog&)> script_;
};

// The cast gives null if the control with this id is not a push button, and callers use the result
// unchecked, so pass only ids of buttons in the template.
QPushButton* button(Dialog& dialog, int id) {
  return qobject_cast<QPushButton*>(dialog.ChildById(id)->Widget());
}
QLineEdit* edit(Dialog& dialog, int id) {
  return qobject_cast<QLineEdit*>(dialog.ChildById(id)->Widget());
}

class FrameworkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The suite can be set up more than once in a process, for instance when the tests are
    // repeated. The application is then made anew, but the template stays registered and must not
    // be added twice.
    static bool added = false;
    if (!added) resources::AddDialog(kForm);
    added = true;
    app_ = new TestApplication;
    ASSERT_TRUE(app_->Start());
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }
  Window* main() { return app_->MainWindow(); }
  // Static because googletest makes a new fixture object for each test, while the application has
  // to last for the whole suite.
  static TestApplication* app_;
};
TestApplication* FrameworkTest::app_ = nullptr;

// x and cx are multiplied by base width / 4, y and cy by base height / 8, and rounded to nearest
// with halves up. For the first row, 10 * 6 / 4 = 15 and 42 * 13 / 8 = 68.25, which gives 68; in
// the second, 2 * 7 / 4 = 3.5 gives 4.
TEST(DialogUnits, ScaleWithTheFontsBaseUnitsRoundingAsMulDiv) {
  struct Case {
    int x, y, cx, cy;
    BaseUnits units;
    QRect pixels;
  };
  const Case cases[] = {
      {10, 42, 276, 125, {6, 13}, {15, 68, 414, 203}},  // 68.25 and 203.1 round down
      {3, 5, 2, 4, {7, 14}, {5, 9, 4, 7}},              // 5.25, 8.75, 3.5 and 7
      {64, 40, 109, 151, {8, 16}, {128, 80, 218, 302}},
      {0, 0, 0, 0, {8, 16}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DialogUnitsToPixels(c.x, c.y, c.cx, c.cy, c.units), c.pixels)
        << c.x << "," << c.y << " " << c.cx << "x" << c.cy;
}

TEST_F(FrameworkTest, TemplatesAreFoundRegardlessOfCaseAndAMissingOneCancels) {
  // Addresses are compared, so the registry must hand out the registered object itself and not a
  // copy; templates therefore need static storage.
  EXPECT_EQ(resources::FindDialog("form"), &kForm);
  EXPECT_EQ(resources::FindDialog("FoRm"), &kForm);
  // A missing template looks to the caller like a cancelled dialog: the call returns at once and
  // no script is needed to close anything.
  EXPECT_EQ(app_->ExecDialog(std::make_unique<Dialog>(main(), "no_such_template")), IdCancel);
}

TEST_F(FrameworkTest, OkCopiesTheBoundTextsBackAndTheEditTakesSizeLessOne) {
  std::string name = "abcdefgh";  // longer than the 5 characters a size of 6 allows
  std::string label = "Label";
  std::string shown;
  auto dialog = std::make_unique<ScriptedDialog>(main(), [&](ScriptedDialog& d) {
    shown = edit(d, 10)->text().toStdString();
    edit(d, 10)->clear();
    // Inserted as typing would do it, so the field's length limit cuts the text. It was cleared
    // first, as a full field would take nothing more.
    edit(d, 10)->insert("Café and more");
    button(d, 1)->click();
  });
  // The size counts a terminator, so 6 leaves room for 5 characters. Binding comes before
  // ExecDialog, and the string must outlive the call because OK writes into it.
  dialog->BindText(10, name, 6);
  dialog->BindText(11, label, 41);
  EXPECT_EQ(app_->ExecDialog(std::move(dialog)), IdOk);
  EXPECT_EQ(shown, "abcde");
  // The accented letter is one character but two bytes in UTF-8, so this result is 5 characters
  // and 6 bytes: the limit is held in characters.
  EXPECT_EQ(name, "Café ");
  EXPECT_EQ(label, "Label");
}

TEST_F(FrameworkTest, AnEditTakesAPastedTextAsOneLine) {
  struct Case {
    QString pasted;
    std::string stored;
  };
  // Each lone CR or LF becomes one blank and a CR LF pair also just one. In the third row the CR
  // gives one blank and the two LFs give two; blanks are neither merged nor trimmed at the end.
  const Case cases[] = {
      {"Grocer\nMain St", "Grocer Main St"},
      {"Grocer\r\nMain St\r\n", "Grocer Main St "},  // CR LF is one line break
      {"a\rb\n\nc", "a b  c"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted.toStdString());
    std::string payee = "x";
    auto dialog = std::make_unique<ScriptedDialog>(main(), [&](ScriptedDialog& d) {
      QLineEdit* field = edit(d, 10);
      // Selects the initial "x" so that the paste replaces it; otherwise it would remain in the
      // stored text.
      field->selectAll();
      QApplication::clipboard()->setText(c.pasted);
      field->paste();
      button(d, 1)->click();
    });
    dialog->BindText(10, payee, 41);
    EXPECT_EQ(app_->ExecDialog(std::move(dialog)), IdOk);
    EXPECT_EQ(payee, c.stored);
  }
  // A text set by the program, or typed over a selection, is held to it too.
  Edit field(20, {}, 0);
  // This edit belongs to no dialog, which shows that the rule sits in the control and not in the
  // copying done on OK.
  field.Create(*main());
  field.SetText("one\ntwo");
  EXPECT_EQ(field.Text(), "one two");
}

TEST_F(FrameworkTest, CancelAndEscapeCopyNothing) {
  // One pass clicks the Cancel button, the other reports the same command straight to Notify. Both
  // must end with IdCancel and leave the bound string alone.
  for (bool escape : {false, true}) {
    std::string name = "kept";
    auto dialog = std::make_unique<ScriptedDialog>(main(), [&](ScriptedDialog& d) {
      edit(d, 10)->setText("changed");
      if (escape)
        d.Notify(IdCancel, BnClicked);
      else
        button(d, 2)->click();
    });
    dialog->BindText(10, name, 20);
    EXPECT_EQ(app_->ExecDialog(std::move(dialog)), IdCancel);
    EXPECT_EQ(name, "kept");
  }
}

TEST_F(FrameworkTest, SortedListBoxInsertsInPlaceIgnoringCaseAndUnsortedKeepsOrder) {
  std::vector<std::string> sorted, unsorted;
  std::vector<int> indices;
  auto dialog = std::make_unique<ScriptedDialog>(main(), [&](ScriptedDialog& d) {
    // The order is by text, not by number, so "100" sorts before "99", and leading blanks sort
    // before digits. Add returns the place taken: "99" goes to 0, "100" before it to 0, "abd" to
    // 2, "ABC" before that to 2, "  $5.00" to 0, and the second "100" to 2, just after its equal.
    for (const char* text : {"99", "100", "abd", "ABC", "  $5.00", "100"}) {
      indices.push_back(d.ListBoxById(12)->Add(text));
      d.ListBoxById(13)->Add(text);
    }
    // Both boxes received the same six texts, so one count serves for both.
    for (int i = 0; i < d.ListBoxById(12)->Count(); ++i) {
      sorted.push_back(d.ListBoxById(12)->ItemText(i));
      unsorted.push_back(d.ListBoxById(13)->ItemText(i));
    }
    EXPECT_EQ(d.ListBoxById(12)->Selected(), -1);
    EXPECT_TRUE(d.ListBoxById(12)->Delete(0));
    EXPECT_FALSE(d.ListBoxById(12)->Delete(99));
    // Six were added and one deleted; the refused index 99 changed nothing.
    EXPECT_EQ(d.ListBoxById(12)->Count(), 5);
    d.EndDialog(IdOk);
  });
  app_->ExecDialog(std::move(dialog));
  EXPECT_EQ(sorted, (std::vector<std::string>{"  $5.00", "100", "100", "99", "ABC", "abd"}));
  EXPECT_EQ(unsorted, (std::vector<std::string>{"99", "100", "abd", "ABC", "  $5.00", "100"}));
  EXPECT_EQ(indices, (std::vector<int>{0, 0, 2, 2, 0, 2}));
}

// Each item keeps its number while later items are sorted in before it and
// earlier ones are deleted, so two equal texts stay told apart.
TEST_F(FrameworkTest, ListBoxItemDataStaysWithItsItem) {
  std::vector<std::pair<std::string, int>> items;
  auto dialog = std::make_unique<ScriptedDialog>(main(), [&](ScriptedDialog& d) {
    ListBox& list = *d.ListBoxById(12);
    // The second "110" lands after the first, giving data 5, 6, 2. "100" then goes in front and is
    // the item deleted below, while "plain", added without a number, goes last and reads back as
    // 0.
    list.Add("110  $7.00", 5);
    list.Add("99  $1.00", 2);
    list.Add("110  $7.00", 6);
    list.Add("100  $2.00", 3);
    list.Add("plain");
    EXPECT_TRUE(list.Delete(0));  // "100  $2.00"
    for (int i = 0; i < list.Count(); ++i) items.emplace_back(list.ItemText(i), list.ItemData(i));
    // Outside the list the answer is -1, so an item that carries -1 itself could not be told from
    // a missing one.
    EXPECT_EQ(list.ItemData(-1), -1);
    EXPECT_EQ(list.ItemData(list.Count()), -1);
    d.EndDialog(IdOk);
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
    // The window owns the bar; the pointer kept here is only for reaching it and is valid as long
    // as the window keeps the child.
    bar = AddChild(std::make_unique<ScrollBar>(150, QRect(150, 0, 0, 180), WsChild | WsVisible));
  }
  void Notify(int id, int code) override {
    // The position is read during the notification, so a bar that told its parent before moving
    // would record the old value and fail the tests.
    if (id == 150 && code == SbNotify) positions.push_back(bar->Position());
  }
  ScrollBar* bar;
  // One entry for each notification, repeats included, so its size also shows how often the bar
  // spoke.
  std::vector<int> positions;
};

// With a line step of 1 and a page step of 10, the user's actions go 1, 11, 12, 195, 195. The
// first and last change no value, and Qt's valueChanged stays quiet then, so the notification
// can't rest on that signal alone. Positions set by the program are clamped to the range, as 500
// to 195, and are not told.
TEST_F(FrameworkTest, ScrollBarNotifiesAfterEveryActionAndSetPositionDoesNot) {
  ScrollWindow window;
  ASSERT_TRUE(window.Create());
  window.bar->SetRange(1, 195);
  window.bar->SetPosition(500);
  EXPECT_EQ(window.bar->Position(), 195);
  window.bar->SetPosition(1);
  EXPECT_TRUE(window.positions.empty());

  auto* bar = qobject_cast<QScrollBar*>(window.bar->Widget());
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // already at the top
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // already at the bottom
  EXPECT_EQ(window.positions, (std::vector<int>{1, 11, 12, 195, 195}));
}

// The bar's own context menu, its first item "Scroll here" chosen at `y`.
void scrollHere(QScrollBar* bar, int y) {
  // Queued before the event is sent, because the menu runs its own loop inside the handler and
  // nothing after sendEvent runs until it closes.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    // As the user picks it: the item highlighted, then Enter.
    menu->setActiveAction(menu->actions().front());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &enter);
  });
  // Only the height along the bar matters for the position reached; half the width merely keeps
  // the point inside.
  const QPoint at(bar->width() / 2, y);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
  QApplication::sendEvent(bar, &event);
}

TEST_F(FrameworkTest, ScrollHereAndScrollActionsNotifyOnceEachAndSetPositionStaysSilent) {
  ScrollWindow window;
  ASSERT_TRUE(window.Create());
  // The menu needs a bar that is on screen and laid out, as the point chosen is taken from its
  // real height.
  window.Show();
  window.bar->SetRange(1, 195);
  window.bar->SetPosition(1);
  auto* bar = qobject_cast<QScrollBar*>(window.bar->Widget());

  scrollHere(bar, bar->height() / 2);
  ASSERT_EQ(window.positions.size(), 1u);
  const int middle = window.positions.back();
  // The middle of 1 to 195 is 98. The wide bounds allow for styles whose arrows and slider take
  // different amounts of room.
  EXPECT_GT(middle, 50);
  EXPECT_LT(middle, 150);
  EXPECT_EQ(window.bar->Position(), middle);

  // Moved back by the program, then to the same place by the user: told again.
  window.bar->SetPosition(1);
  scrollHere(bar, bar->height() / 2);
  EXPECT_EQ(window.positions, (std::vector<int>{middle, middle}));

  // After the two entries for `middle` come one line down, the top twice (told both times although
  // the second doesn't move), a page down to 11, the bottom at 195, a page up to 185 and a line up
  // to 184.
  window.bar->Scroll(ScrollBar::Action::LineDown);
  window.bar->Scroll(ScrollBar::Action::Top);
  window.bar->Scroll(ScrollBar::Action::Top);
  window.bar->Scroll(ScrollBar::Action::PageDown);
  window.bar->Scroll(ScrollBar::Action::Bottom);
  window.bar->Scroll(ScrollBar::Action::PageUp);
  window.bar->Scroll(ScrollBar::Action::LineUp);
  EXPECT_EQ(window.positions,
            (std::vector<int>{middle, middle, middle + 1, 1, 1, 11, 195, 185, 184}));
}

// A window with a drop-down list made in code, as the classic height with its list.
class ComboWindow : public Window {
 public:
  ComboWindow() : Window(nullptr, "combo") {
    SetSize(200, 200);
    // The 100 in the rectangle includes the opened list, so the widget itself must come out lower
    // while keeping the width of 50.
    combo = AddChild(std::make_unique<ComboBox>(4, QRect(10, 10, 50, 100),
                                                WsChild | WsVisible | CbsDropDownList | CbsSort));
  }
  ComboBox* combo;
};

TEST_F(FrameworkTest, ComboBoxSelectsByPrefixAndTakesItsClosedHeight) {
  ComboWindow window;
  ASSERT_TRUE(window.Create());
  // Sorted, these are 00, 01, 02, 31. Deleting index 0 leaves 01, 02, 31, so the prefix "3" is
  // found at index 2. Adding selects nothing.
  for (const char* day : {"02", "31", "00", "01"}) window.combo->Add(day);
  EXPECT_EQ(window.combo->Selected(), -1);
  EXPECT_TRUE(window.combo->Delete(0));  // "00", sorted first
  EXPECT_EQ(window.combo->ItemText(0), "01");
  EXPECT_EQ(window.combo->SelectString("3"), 2);
  EXPECT_EQ(window.combo->ItemText(window.combo->Selected()), "31");
  EXPECT_EQ(window.combo->SelectString("9"), -1);
  EXPECT_LT(window.combo->Widget()->height(), 100);
  EXPECT_EQ(window.combo->Widget()->width(), 50);
}

TEST_F(FrameworkTest, MessageBoxAnswersWithTheClassicCodes) {
  struct Case {
    unsigned flags;
    QMessageBox::StandardButton press;
    int answer;
  };
  // The button pressed must be one that the row's flags put in the box, since QMessageBox::button
  // gives null for an absent one.
  const Case cases[] = {
      {MbOk, QMessageBox::Ok, IdOk},
      {MbYesNo | MbIconQuestion, QMessageBox::No, IdNo},
      {MbYesNoCancel | MbIconQuestion, QMessageBox::Yes, IdYes},
      {MbYesNoCancel | MbIconQuestion, QMessageBox::Cancel, IdCancel},
  };
  for (const Case& c : cases) {
    std::string seenText, seenCaption;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      // This property holds the text as the caller passed it, CR LF included.
      seenText = box->property("fwText").toString().toStdString();
      seenCaption = box->windowTitle().toStdString();
      box->button(c.press)->click();
    });
    EXPECT_EQ(MessageBox(main(), "Two\r\nlines", " ", c.flags), c.answer);
    EXPECT_EQ(seenText, "Two\r\nlines");
    EXPECT_EQ(seenCaption, " ");
  }
}

TEST_F(FrameworkTest, SaveDialogOffersAChosenNameEvenWithWildcardsInIt) {
  const QString folder = QDir::tempPath();
  struct Case {
    QString start;
    QString field;
  };
  // A bare pattern, in either case, leaves the name field empty. A full path puts its last part
  // there, even if that part contains * or ?, which must not be taken for a pattern.
  const Case cases[] = {
      {"*.pwk", ""},
      {"*.PWK", ""},
      {folder + "/odd*name.pwk", "odd*name.pwk"},
      {folder + "/what?.pwk", "what?.pwk"},
      {folder + "/plain.pwk", "plain.pwk"},
  };
  for (const Case& c : cases) {
    // Differs from each expected value, so a timer that never met the dialog shows up as a failure
    // instead of passing as an empty field.
    QString field = "(no dialog)";
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // This is the object name inside Qt's own file dialog; a native platform dialog has no such
      // child, so the test needs the Qt one.
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      field = name->text();
      dialog->reject();
    });
    std::string path = c.start.toStdString();
    EXPECT_EQ(FileSaveDialog(main(), path), IdCancel);
    EXPECT_EQ(field.toStdString(), c.field.toStdString()) << c.start.toStdString();
    // The path goes in as the suggestion, and a cancelled dialog must leave it as it was.
    EXPECT_EQ(path, c.start.toStdString());
  }
}

// The buttons a window asks for, as the window manager reads them.
struct Buttons {
  bool frame, close, minimize, maximize;
  bool operator==(const Buttons&) const = default;
};
// Reads the flags the widget was given, not what the desktop draws, so the result doesn't depend
// on the window manager in use.
Buttons buttonsOf(const QWidget* widget) {
  const Qt::WindowFlags flags = widget->windowFlags();
  // Without the customize hint the window manager adds every button.
  const bool all = !(flags & Qt::CustomizeWindowHint);
  return {!(flags & Qt::FramelessWindowHint), all || bool(flags & Qt::WindowCloseButtonHint),
          all || bool(flags & Qt::WindowMinimizeButtonHint),
          all || bool(flags & Qt::WindowMaximizeButtonHint)};
}
// Lets googletest print both sides by name when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Buttons& b) {
  return out << "frame " << b.frame << " close " << b.close << " minimize " << b.minimize
             << " maximize " << b.maximize;
}

// In style this pair differs only by WsSysMenu, so the close button can be traced to that one bit.
// Neither has controls, so the test has to end them itself.
constexpr DialogTemplate kNoSystemMenu{
    "NOSYSMENU", WsPopup | WsCaption | DsModalFrame, 0, 0, 100, 60, "Plain", nullptr, 0, {}};
constexpr DialogTemplate kWithSystemMenu{
    "SYSMENU", WsPopup | WsCaption | DsModalFrame | WsSysMenu, 0, 0, 100, 60, "Menu", nullptr, 0,
    {}};

TEST_F(FrameworkTest, WindowsAskForExactlyTheButtonsTheirStylesName) {
  struct Case {
    unsigned style;
    Buttons buttons;
  };
  // WsCaption brings the frame, WsSysMenu the close button, and the two box styles one button
  // each. WsPopup adds none, and WsDlgFrame without a caption leaves the window frameless.
  const Case windows[] = {
      {WsCaption | WsSysMenu | WsMinimizeBox, {true, true, true, false}},
      {WsPopup | WsCaption | WsSysMenu, {true, true, false, false}},
      {WsCaption, {true, false, false, false}},
      {WsCaption | WsSysMenu | WsMinimizeBox | WsMaximizeBox, {true, true, true, true}},
      {WsPopup | WsDlgFrame, {false, false, false, false}},
  };
  for (const Case& c : windows) {
    Window window(nullptr, "styled");
    // The style has to be set before Create, which makes the widget from it.
    window.SetStyle(c.style);
    window.SetSize(120, 80);
    ASSERT_TRUE(window.Create());
    EXPECT_EQ(buttonsOf(window.Widget()), c.buttons) << std::hex << c.style;
  }

  static bool added = false;
  if (!added) {
    resources::AddDialog(kNoSystemMenu);
    resources::AddDialog(kWithSystemMenu);
    added = true;
  }
  for (const auto& [name, buttons] : {std::pair{"nosysmenu", Buttons{true, false, false, false}},
                                      std::pair{"sysmenu", Buttons{true, true, false, false}}}) {
    Buttons seen{};
    // A plain Dialog, because ScriptedDialog can only open the "form" template.
    auto dialog = std::make_unique<Dialog>(main(), name);
    // Taken before the move, as `dialog` is empty afterwards. The timer uses it while ExecDialog
    // still has the dialog open.
    Dialog* raw = dialog.get();
    QTimer::singleShot(0, [&] {
      seen = buttonsOf(raw->Widget());
      raw->EndDialog(IdCancel);
    });
    app_->ExecDialog(std::move(dialog));
    EXPECT_EQ(seen, buttons) << name;
  }

  Buttons box{};
  QTimer::singleShot(0, [&] {
    QWidget* shown = QApplication::activeModalWidget();
    ASSERT_NE(shown, nullptr);
    box = buttonsOf(shown);
    qobject_cast<QMessageBox*>(shown)->button(QMessageBox::Ok)->click();
  });
  MessageBox(main(), "text", " ", MbOk);
  EXPECT_EQ(box, (Buttons{true, true, false, false}));
}

TEST_F(FrameworkTest, DialogOfAHiddenParentIsCentredAndOfAShownOneAtItsTemplatePlace) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (bool shown : {false, true}) {
    Window parent(nullptr, "parent");
    parent.SetSize(300, 200);
    // Off the centre of the screen, so that a dialog centred there and one placed on the parent
    // end up in clearly different spots.
    parent.SetPosition(40, 30);
    ASSERT_TRUE(parent.Create());
    if (shown) parent.Show();
    QRect placed;
    auto dialog = std::make_unique<ScriptedDialog>(&parent, [&](ScriptedDialog& d) {
      // The outer frame is measured, since that is what is centred or set on the parent's client
      // corner.
      placed = d.Widget()->frameGeometry();
      d.EndDialog(IdCancel);
    });
    app_->ExecDialog(std::move(dialog));
    if (shown) {
      // The form template stands at (0, 0) of the parent's client area.
      EXPECT_EQ(placed.topLeft(), parent.Client()->mapToGlobal(QPoint(0, 0)));
    } else {
      // Give or take the frame the platform draws around it.
      EXPECT_LE(std::abs(placed.center().x() - area.center().x()), 3) << placed.x();
      EXPECT_LE(std::abs(placed.center().y() - area.center().y()), 3) << placed.y();
    }
  }
}

// A window whose paint draws one text; drawing outside the paint must stay.
class DrawingWindow : public Window {
 public:
  DrawingWindow() : Window(nullptr, "drawing") { SetSize(300, 100); }

 protected:
  void Paint(DeviceContext& dc) override { dc.TextOut(5, 5, "painted"); }
};

TEST_F(FrameworkTest, DrawingOutsideAPaintShowsAndSurvivesARepaint) {
  DrawingWindow window;
  ASSERT_TRUE(window.Create());
  window.Show();
  {
    // The inner block ends the device context before the repaint, so the drawing is finished when
    // the surface is shown again.
    DeviceContext dc = window.GetDC();
    dc.SetTextColor(QColor(255, 0, 0));
    dc.TextOut(40, 30, "outside");
  }
  // Unlike update(), repaint() paints before it returns, so the lookups below see the state after
  // a full paint.
  window.DrawingSurface()->repaint();
  const DrawnText* painted = seams::TextAt(*window.DrawingSurface(), 5, 5);
  const DrawnText* outside = seams::TextAt(*window.DrawingSurface(), 40, 30);
  ASSERT_NE(painted, nullptr);
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(outside->text, "outside");
  EXPECT_EQ(outside->color, QColor(255, 0, 0));
  // Some pixel of the outside text is red on the kept image.
  bool red = false;
  // A pixel counts as red when its red is above 200 and its green below 100. That shuts out white,
  // whose green is 255, and black, while allowing for softened letter edges.
  const QImage& image = window.DrawingSurface()->Image();
  for (int y = 30; y < 45 && !red; ++y)
    for (int x = 40; x < 90 && !red; ++x)
      red = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 100;
  EXPECT_TRUE(red);
}

// A flat list: entries between Popup and EndPopup belong to that menu, the others stand in the bar
// itself. The leading "\b " marks the item for the right end and is not part of its text, which
// reads back as "HELP!".
constexpr MenuEntry kBarEntries[] = {
    {MenuEntry::Popup, "&File", 0},     {MenuEntry::Item, "&New", 1},
    {MenuEntry::Separator, nullptr, 0}, {MenuEntry::Item, "&Open...", 2},
    {MenuEntry::EndPopup, nullptr, 0},  {MenuEntry::Item, "Reconcile", 3},
    {MenuEntry::Item, "\b HELP!", 4},
};
constexpr MenuResource kBar{7, kBarEntries};

QMenuBar* menuBarOf(Window& window) {
  // Looks among direct children only, so a bar deeper inside the window isn't mistaken for its
  // own; null means that the bar hasn't been built yet.
  return window.Widget()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// A window whose setup shows a dialog first, as the main window's does.
class BoxFirstWindow : public Window {
 public:
  BoxFirstWindow() : Window(nullptr, "box first") {
    SetSize(300, 200);
    SetMenu(&kBar);
  }
  // These start at the opposite of what the test expects, and the -1 below is no possible bar
  // height, so a script that never ran would fail.
  bool barDuringBox = true, builtWhileOpen = false;
  int clientTopDuringBox = -1;

 protected:
  void Setup() override {
    // ExecDialog blocks here, so the base Setup below runs only after the box has closed; what the
    // box sees is a window still in the middle of its creation.
    Application::Instance()->ExecDialog(std::make_unique<ScriptedDialog>(this, [this](Dialog& box) {
      barDuringBox = menuBarOf(*this) != nullptr;
      clientTopDuringBox = Client()->y();
      // The bar comes once the box has been painted, while it is still open.
      QElapsedTimer waited;
      waited.start();
      // Building the bar depends on events being handled, so they are pumped here in short turns.
      // The 5 seconds keep a bar that never comes from hanging the test; the line after the loop
      // tells the two ways out apart.
      while (PartsPending() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
      builtWhileOpen = !PartsPending() && menuBarOf(*this) != nullptr;
      box.EndDialog(1);
    }));
    Window::Setup();
  }
};

TEST_F(FrameworkTest, ABoxShownInSetupComesBeforeTheMenuBarAndTheClientAreaKeepsItsPlace) {
  BoxFirstWindow window;
  // Setup and its box run within Create, so the recorded members are complete when it returns.
  ASSERT_TRUE(window.Create());
  EXPECT_FALSE(window.barDuringBox);
  EXPECT_TRUE(window.builtWhileOpen);
  QMenuBar* bar = menuBarOf(window);
  ASSERT_NE(bar, nullptr);
  // Without this, a bar of height 0 would make the comparisons of places below pass for nothing.
  EXPECT_GT(bar->height(), 0);
  // The place kept for the bar is the bar's own height: nothing moved when it came.
  EXPECT_EQ(window.clientTopDuringBox, bar->height());
  EXPECT_EQ(window.Client()->y(), bar->height());
  // The right-end item is in the bar itself.
  EXPECT_EQ(bar->actions().back()->text(), "HELP!");
}

// Records the areas that each paint of a widget covers.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  // The union of the painted areas; a test may empty it to start a new recording.
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    // False passes the event on, so the widget still paints as usual.
    return false;
  }
};

// QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=.
// Only pure white counts, so even a faint letter edge is found.
bool AllWhite(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) return false;
  return true;
}

// What reached the screen, area by area.
QImage onScreen(const Surface& surface) {
  // The result gets a fixed format because QImage's == also compares formats; callers convert the
  // kept image the same way.
  return QGuiApplication::primaryScreen()
      ->grabWindow(surface.window()->winId(), surface.x(), surface.y(), surface.width(),
                   surface.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

TEST_F(FrameworkTest, DrawingShowsAgainOnlyTheAreaDrawnOnAndBlanksErase) {
  DrawingWindow window;
  ASSERT_TRUE(window.Create());
  window.Show();
  Surface* surface = window.DrawingSurface();
  // The first paint, of the whole surface, is over before the recording starts.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  surface->repaint();
  PaintRecorder recorder(surface);
  const QFontMetrics metrics(SystemFont());
  // The text's area is worked out from the font in use. The margin of 2 pixels below leaves room
  // for strokes that reach a little past it.
  const QRect text(40, 30, metrics.horizontalAdvance("outside"), metrics.height());
  {
    DeviceContext dc = window.GetDC();
    dc.TextOut(40, 30, "outside");
  }
  // Drawing only asks for a repaint; the paint event reaches the recorder when events are handled.
  QApplication::processEvents();
  ASSERT_FALSE(recorder.painted.isEmpty());
  EXPECT_TRUE(text.adjusted(-2, -2, 2, 2).contains(recorder.painted.boundingRect()))
      << "painted " << recorder.painted.boundingRect().x() << ","
      << recorder.painted.boundingRect().y() << " " << recorder.painted.boundingRect().width()
      << "x" << recorder.painted.boundingRect().height();
  EXPECT_FALSE(AllWhite(surface->Image(), text));
  EXPECT_EQ(onScreen(*surface), surface->Image().convertToFormat(QImage::Format_RGB32));

  // Blanks over the text erase it, on the kept image and on the screen.
  {
    DeviceContext dc = window.GetDC();
    // Twenty blanks are wide enough to cover the seven letters, and a text draws its background
    // too, so the old letters vanish.
    dc.TextOut(40, 30, "                    ");
  }
  QApplication::processEvents();
  EXPECT_TRUE(AllWhite(surface->Image(), text));
  EXPECT_EQ(onScreen(*surface), surface->Image().convertToFormat(QImage::Format_RGB32));
  EXPECT_NE(seams::TextAt(*surface, 5, 5), nullptr);  // the paint's own text is still there
}

}  // namespace
