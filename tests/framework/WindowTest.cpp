// Windows: the frame buttons their styles ask for, and the menu bar that
// comes after a box their setup shows.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "AppFixture.h"
#include "framework/MessageBox.h"
#include "framework/Resources.h"
#include "framework/Styles.h"

namespace fwtest {
namespace {

using namespace fw;

class WindowTest : public AppFixture {};

// The buttons a window asks for, as the window manager reads them.
struct Buttons {
  bool Frame, Close, Minimize, Maximize;
  bool operator==(const Buttons&) const = default;
};
Buttons ButtonsOf(const QWidget* widget) {
  const Qt::WindowFlags flags = widget->windowFlags();
  // Without the customize hint the window manager adds every button.
  const bool all = !(flags & Qt::CustomizeWindowHint);
  return {!(flags & Qt::FramelessWindowHint), all || bool(flags & Qt::WindowCloseButtonHint),
          all || bool(flags & Qt::WindowMinimizeButtonHint),
          all || bool(flags & Qt::WindowMaximizeButtonHint)};
}
std::ostream& operator<<(std::ostream& out, const Buttons& b) {
  return out << "frame " << b.Frame << " close " << b.Close << " minimize " << b.Minimize
             << " maximize " << b.Maximize;
}

constexpr DialogTemplate kNoSystemMenu{
    "NOSYSMENU", kWsPopup | kWsCaption | kDsModalFrame, 0, 0, 100, 60, "Plain", nullptr, 0, {}};
constexpr DialogTemplate kWithSystemMenu{
    "SYSMENU", kWsPopup | kWsCaption | kDsModalFrame | kWsSysMenu,
    0,         0,
    100,       60,
    "Menu",    nullptr,
    0,         {}};

TEST_F(WindowTest, WindowsAskForExactlyTheButtonsTheirStylesName) {
  struct Case {
    unsigned Style;
    Buttons Wanted;
  };
  const Case windows[] = {
      {kWsCaption | kWsSysMenu | kWsMinimizeBox, {true, true, true, false}},
      {kWsPopup | kWsCaption | kWsSysMenu, {true, true, false, false}},
      {kWsCaption, {true, false, false, false}},
      {kWsCaption | kWsSysMenu | kWsMinimizeBox | kWsMaximizeBox, {true, true, true, true}},
      {kWsPopup | kWsDlgFrame, {false, false, false, false}},
  };
  for (const Case& c : windows) {
    Window window(nullptr, "styled");
    window.SetStyle(c.Style);
    window.SetSize(120, 80);
    ASSERT_TRUE(window.Create());
    EXPECT_EQ(ButtonsOf(window.Widget()), c.Wanted) << std::hex << c.Style;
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
    auto dialog = std::make_unique<Dialog>(Main(), name);
    Dialog* raw = dialog.get();
    QTimer::singleShot(0, [&] {
      seen = ButtonsOf(raw->Widget());
      raw->EndDialog(kIdCancel);
    });
    app_->ExecDialog(std::move(dialog));
    EXPECT_EQ(seen, buttons) << name;
  }

  Buttons box{};
  QTimer::singleShot(0, [&] {
    QWidget* shown = QApplication::activeModalWidget();
    ASSERT_NE(shown, nullptr);
    box = ButtonsOf(shown);
    qobject_cast<QMessageBox*>(shown)->button(QMessageBox::Ok)->click();
  });
  MessageBox(Main(), "text", " ", kMbOk);
  EXPECT_EQ(box, (Buttons{true, true, false, false}));
}

constexpr MenuEntry kBarEntries[] = {
    {MenuEntry::Popup, "&File", 0},     {MenuEntry::Item, "&New", 1, "Ctrl+N; F2"},
    {MenuEntry::Separator, nullptr, 0}, {MenuEntry::Item, "&Open...", 2},
    {MenuEntry::EndPopup, nullptr, 0},  {MenuEntry::Item, "Reconcile", 3},
    {MenuEntry::Item, "\b HELP!", 4},
};
constexpr MenuResource kBar{7, kBarEntries};

QMenuBar* MenuBarOf(Window& window) {
  return window.Widget()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// A window whose setup shows a dialog first, as the main window's does.
class BoxFirstWindow : public Window {
 public:
  BoxFirstWindow() : Window(nullptr, "box first") {
    SetSize(300, 200);
    SetMenu(&kBar);
  }
  bool BarDuringBox = true, BuiltWhileOpen = false;
  int ClientTopDuringBox = -1;

 protected:
  void Setup() override {
    Application::ExecDialog(std::make_unique<ScriptedDialog>(this, [this](Dialog& box) {
      BarDuringBox = MenuBarOf(*this) != nullptr;
      ClientTopDuringBox = Client()->y();
      // The bar comes once the box has been painted, while it is still open.
      QElapsedTimer waited;
      waited.start();
      while (PartsPending() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
      BuiltWhileOpen = !PartsPending() && MenuBarOf(*this) != nullptr;
      box.EndDialog(1);
    }));
    Window::Setup();
  }
};

TEST_F(WindowTest, ABoxShownInSetupComesBeforeTheMenuBarAndTheClientAreaKeepsItsPlace) {
  BoxFirstWindow window;
  ASSERT_TRUE(window.Create());
  EXPECT_FALSE(window.BarDuringBox);
  EXPECT_TRUE(window.BuiltWhileOpen);
  QMenuBar* bar = MenuBarOf(window);
  ASSERT_NE(bar, nullptr);
  EXPECT_GT(bar->height(), 0);
  // The place kept for the bar is the bar's own height: nothing moved when it came.
  EXPECT_EQ(window.ClientTopDuringBox, bar->height());
  EXPECT_EQ(window.Client()->y(), bar->height());
  // The right-end item is in the bar itself.
  EXPECT_EQ(bar->actions().back()->text(), "HELP!");
  // An item's keys go with its action; an item without keys has none.
  QList<QAction*> items = bar->actions().front()->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->shortcuts(),
            (QList<QKeySequence>{QKeySequence("Ctrl+N"), QKeySequence("F2")}));
  EXPECT_TRUE(items[2]->shortcuts().isEmpty());
}

// A window that counts the commands it is given.
class CountingWindow : public Window {
 public:
  CountingWindow() : Window(nullptr, "counting") {
    SetSize(300, 200);
    SetMenu(&kBar);
  }
  void Command(int id) override { Commands.push_back(id); }
  std::vector<int> Commands;
};

QAction* ItemOf(Window& window, int command) {
  for (QAction* action : MenuBarOf(window)->findChildren<QAction*>())
    if (action->data().toInt() == command) return action;
  return nullptr;
}

TEST_F(WindowTest, GreyedItemsAndNewItemTextsHoldBeforeAndAfterTheBarIsBuilt) {
  CountingWindow window;
  // Asked for before the bar exists: it is built so.
  window.EnableMenuItem(2, false);
  window.SetMenuItemText(1, "&New Register");
  ASSERT_TRUE(window.Create());
  QAction* open = ItemOf(window, 2);
  QAction* create = ItemOf(window, 1);
  ASSERT_TRUE(open && create);
  EXPECT_FALSE(open->isEnabled());
  EXPECT_FALSE(window.MenuItemEnabled(2));
  EXPECT_TRUE(window.MenuItemEnabled(1));
  EXPECT_EQ(create->text(), "&New Register");
  // Neither the item nor its keys reach a greyed command.
  open->trigger();
  create->trigger();
  EXPECT_EQ(window.Commands, std::vector<int>{1});

  // Asked for once the bar is there: the items follow at once.
  window.EnableMenuItem(2, true);
  window.EnableMenuItem(3, false);
  window.SetMenuItemText(2, "&Open Again...");
  EXPECT_TRUE(open->isEnabled());
  EXPECT_FALSE(ItemOf(window, 3)->isEnabled());
  EXPECT_EQ(open->text(), "&Open Again...");
  open->trigger();
  EXPECT_EQ(window.Commands, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace fwtest
