// A table drawn on a surface as assistive technologies read it: through
// Qt's accessibility interfaces, from the surface down to each cell, with the
// texts its owner last handed over.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include <memory>
#include <vector>

#include "framework/AccessibleTable.h"
#include "framework/Controls.h"
#include "framework/Styles.h"
#include "framework/Surface.h"
#include "framework/Window.h"

namespace {

using namespace fw;

// A window that draws two lines of a list of `count` items from its scroll
// bar's position and hands every item to its accessible table, as an
// application would, with one cell current.
class ListWindow : public Window {
 public:
  ListWindow() : Window(nullptr, "list") {
    SetSize(300, 200);
    bar_ = AddChild(std::make_unique<ScrollBar>(7, QRect(280, 0, 0, 80), kWsChild | kWsVisible));
  }
  ScrollBar& Bar() { return *bar_; }
  void Notify(int, int) override { Show(); }
  void Show(int count = 50, TablePlace current = {}) {
    TableCells cells;
    for (int item = 1; item <= count; ++item)
      cells.push_back({{QString::number(item), {}, {}},
                       {QString("item %1").arg(item), item % 2 ? "odd" : "", {}}});
    if (current.Row >= 0) current_ = current;
    SetTableCells(*DrawingSurface(), cells, bar_->Position() - 1, current_);
  }

 protected:
  void Setup() override {
    Window::Setup();
    bar_->SetRange(1, 50);
    AttachTable(*DrawingSurface(), {"List", {"No.", "Name"}, {10, 50, 250}, {20, 40, 60}});
  }

 private:
  ScrollBar* bar_;
  TablePlace current_{0, 0};
};

QAccessibleInterface* TableOf(Window& window) {
  QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window.DrawingSurface());
  if (!surface || surface->childCount() == 0) return nullptr;
  QAccessibleInterface* last = surface->child(surface->childCount() - 1);
  return last && last->role() == QAccessible::Table ? last : nullptr;
}

QString Name(QAccessibleInterface* table, int row, int column) {
  QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
  return cell ? cell->text(QAccessible::Name) : "(no cell)";
}

class AccessibleTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Create());
    window_.Window::Show();
    window_.Bar().SetPosition(1);
    window_.Show();
  }
  ListWindow window_;
};

TEST_F(AccessibleTableTest, TheSurfaceHasTheTableBesideItsControlsWithEveryRow) {
  QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window_.DrawingSurface());
  ASSERT_NE(surface, nullptr);
  QAccessibleInterface* table = TableOf(window_);
  ASSERT_NE(table, nullptr);
  // The scroll bar stays reachable in front of the table.
  ASSERT_EQ(surface->childCount(), 2);
  EXPECT_EQ(surface->child(0)->role(), QAccessible::ScrollBar);
  EXPECT_EQ(surface->indexOfChild(table), 1);
  EXPECT_EQ(table->parent(), surface);
  EXPECT_EQ(table->text(QAccessible::Name), "List");

  QAccessibleTableInterface* grid = table->tableInterface();
  ASSERT_NE(grid, nullptr);
  // Every row, not only the two drawn.
  EXPECT_EQ(grid->rowCount(), 50);
  EXPECT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->columnDescription(1), "Name");
  EXPECT_EQ(grid->cellAt(50, 0), nullptr);
  EXPECT_EQ(grid->cellAt(0, 2), nullptr);
  // Children: the headings, then the cells row by row.
  ASSERT_EQ(table->childCount(), 102);
  EXPECT_EQ(table->child(0)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(table->child(1)->text(QAccessible::Name), "Name");
  EXPECT_EQ(table->child(5), grid->cellAt(1, 1));
  EXPECT_EQ(table->indexOfChild(grid->cellAt(1, 0)), 4);
  EXPECT_EQ(table->indexOfChild(grid->cellAt(49, 1)), 101);
  EXPECT_EQ(table->indexOfChild(table->child(1)), 1);

  QAccessibleInterface* cell = grid->cellAt(1, 1);
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_EQ(cell->parent(), table);
  QAccessibleTableCellInterface* place = cell->tableCellInterface();
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->rowIndex(), 1);
  EXPECT_EQ(place->columnIndex(), 1);
  EXPECT_EQ(place->table(), table);
  ASSERT_EQ(place->columnHeaderCells().size(), 1);
  EXPECT_EQ(place->columnHeaderCells().front()->text(QAccessible::Name), "Name");
  // Where the cell is drawn, on the screen; a row not drawn is off it.
  const QPoint origin = window_.DrawingSurface()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(cell->rect(), QRect(origin + QPoint(50, 40), QSize(200, 20)));
  EXPECT_EQ(table->childAt(origin.x() + 60, origin.y() + 45), cell);
  EXPECT_FALSE(cell->state().offscreen);
  EXPECT_TRUE(grid->cellAt(2, 1)->state().offscreen);
  EXPECT_TRUE(grid->cellAt(2, 1)->rect().isEmpty());
}

TEST_F(AccessibleTableTest, CellsGiveTheTextsAndFollowAScrollAndTheRowsInUse) {
  QAccessibleInterface* table = TableOf(window_);
  ASSERT_NE(table, nullptr);
  QAccessibleTableInterface* grid = table->tableInterface();
  EXPECT_EQ(Name(table, 0, 0), "1");
  EXPECT_EQ(Name(table, 0, 1), "item 1");
  EXPECT_EQ(grid->cellAt(0, 1)->text(QAccessible::Description), "odd");
  EXPECT_EQ(Name(table, 1, 1), "item 2");
  EXPECT_EQ(grid->cellAt(1, 1)->text(QAccessible::Description), "");
  EXPECT_EQ(Name(table, 40, 1), "item 41");

  // Page down, as the user would: the bar notifies the window, which draws
  // items 11 and 12; the rows keep their objects, now on or off the screen.
  QAccessibleInterface* second = grid->cellAt(1, 1);
  QAccessibleInterface* twelfth = grid->cellAt(11, 1);
  qobject_cast<QScrollBar*>(window_.Bar().Widget())
      ->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(grid->cellAt(1, 1), second);
  EXPECT_TRUE(second->state().offscreen);
  EXPECT_FALSE(twelfth->state().offscreen);
  const QPoint origin = window_.DrawingSurface()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(twelfth->rect(), QRect(origin + QPoint(50, 40), QSize(200, 20)));

  // Fewer rows: the objects of the rows gone are gone.
  const QAccessible::Id twelfthId = QAccessible::uniqueId(twelfth);
  window_.Show(5);
  EXPECT_EQ(grid->rowCount(), 5);
  EXPECT_EQ(grid->cellAt(11, 1), nullptr);
  EXPECT_EQ(QAccessible::accessibleInterface(twelfthId), nullptr);
  EXPECT_EQ(QAccessible::accessibleInterface(QAccessible::uniqueId(second)), second);
}

// (The events a screen reader gets are checked over the accessibility bus,
// tests/desktop/atspi.sh: Qt delivers none on the offscreen platform.)
TEST_F(AccessibleTableTest, TheTableTakesTheFocusAndTheCurrentCellHasIt) {
  QAccessibleInterface* table = TableOf(window_);
  ASSERT_NE(table, nullptr);
  QAccessibleTableInterface* grid = table->tableInterface();
  EXPECT_EQ(window_.DrawingSurface()->focusPolicy(), Qt::StrongFocus);
  EXPECT_TRUE(table->state().focusable);
  EXPECT_EQ(table->focusChild(), nullptr);
  EXPECT_FALSE(table->child(0)->state().focusable);  // a heading

  // A screen reader's "focus this", on a cell: the current cell takes it.
  QAccessibleInterface* other = grid->cellAt(1, 1);
  ASSERT_NE(other->actionInterface(), nullptr);
  window_.Widget()->activateWindow();
  other->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  QAccessibleInterface* top = grid->cellAt(0, 0);
  // The window's activation, and then the focus, come from the event loop.
  for (int turn = 0; turn < 10 && !top->state().focused; ++turn) QApplication::processEvents();
  EXPECT_TRUE(window_.DrawingSurface()->hasFocus());
  EXPECT_TRUE(top->state().focused);
  EXPECT_FALSE(other->state().focused);
  EXPECT_EQ(table->focusChild(), top);

  // Another current cell, also one on a row not drawn, has it at once; a
  // scroll alone moves it not.
  window_.Show(50, {1, 1});
  EXPECT_EQ(table->focusChild(), other);
  EXPECT_TRUE(other->state().focused);
  EXPECT_FALSE(top->state().focused);
  window_.Show(50, {30, 0});
  EXPECT_EQ(table->focusChild(), grid->cellAt(30, 0));
  qobject_cast<QScrollBar*>(window_.Bar().Widget())
      ->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(table->focusChild(), grid->cellAt(30, 0));
  // Its row gone, no cell has it.
  window_.Show(20);
  EXPECT_EQ(table->focusChild(), nullptr);
}

TEST_F(AccessibleTableTest, MissingCellsReadAsEmpty) {
  SetTableCells(*window_.DrawingSurface(), {{{"only", "first", {}}}, {}}, 0, {});
  QAccessibleInterface* table = TableOf(window_);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->tableInterface()->rowCount(), 2);
  EXPECT_EQ(Name(table, 0, 0), "only");
  EXPECT_EQ(Name(table, 1, 0), "");
  EXPECT_EQ(table->tableInterface()->cellAt(1, 1)->text(QAccessible::Description), "");
}

// A search points the screen reader at a row, with the keyboard focus
// elsewhere; the focus event that goes with it needs a live accessibility
// bus (tests/desktop).
TEST_F(AccessibleTableTest, ARowFoundHasTheFocusOfItsCurrentColumnsCell) {
  QAccessibleInterface* table = TableOf(window_);
  ASSERT_NE(table, nullptr);
  QAccessibleTableInterface* grid = table->tableInterface();
  window_.Show(50, {0, 1});
  EXPECT_EQ(table->focusChild(), nullptr);

  FocusTableRow(*window_.DrawingSurface(), 20);
  EXPECT_EQ(table->focusChild(), grid->cellAt(20, 1));
  EXPECT_TRUE(grid->cellAt(20, 1)->state().focused);
  EXPECT_FALSE(grid->cellAt(20, 0)->state().focused);

  // Past the last row: no cell has it.
  FocusTableRow(*window_.DrawingSurface(), 50);
  EXPECT_EQ(table->focusChild(), nullptr);
  EXPECT_FALSE(grid->cellAt(20, 1)->state().focused);
}

TEST(AccessibleSurface, ASurfaceWithoutATableShowsOnlyItsControls) {
  Window window(nullptr, "plain");
  window.SetSize(200, 100);
  window.AddChild(std::make_unique<ScrollBar>(3, QRect(150, 0, 0, 80), kWsChild | kWsVisible));
  ASSERT_TRUE(window.Create());
  QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window.DrawingSurface());
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->childCount(), 1);
  EXPECT_EQ(surface->child(0)->role(), QAccessible::ScrollBar);
}

}  // namespace
