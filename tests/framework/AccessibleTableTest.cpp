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

// A window that shows two lines of a long list from its scroll bar's position
// and hands the same texts to its accessible table, as an application would.
class ListWindow : public Window {
 public:
  ListWindow() : Window(nullptr, "list") {
    SetSize(300, 200);
    bar_ = AddChild(std::make_unique<ScrollBar>(7, QRect(280, 0, 0, 80), WsChild | WsVisible));
  }
  ScrollBar& Bar() { return *bar_; }
  void Notify(int, int) override { Show(); }
  void Show() {
    TableCells cells;
    for (int line = 0; line < 2; ++line) {
      const int item = bar_->Position() + line;
      cells.push_back({{QString::number(item), {}, {}},
                       {QString("item %1").arg(item), item % 2 ? "odd" : "", {}}});
    }
    SetTableCells(*DrawingSurface(), cells, bar_->Position());
  }

 protected:
  void Setup() override {
    Window::Setup();
    bar_->SetRange(1, 50);
    AttachTable(*DrawingSurface(), {"List", {"No.", "Name"}, {10, 50, 250}, {20, 40, 60}});
  }

 private:
  ScrollBar* bar_;
};

QAccessibleInterface* tableOf(Window& window) {
  QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window.DrawingSurface());
  if (!surface || surface->childCount() == 0) return nullptr;
  QAccessibleInterface* last = surface->child(surface->childCount() - 1);
  return last && last->role() == QAccessible::Table ? last : nullptr;
}

QString name(QAccessibleInterface* table, int row, int column) {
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

TEST_F(AccessibleTableTest, TheSurfaceHasTheTableBesideItsControlsWithHeadedColumns) {
  QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window_.DrawingSurface());
  ASSERT_NE(surface, nullptr);
  QAccessibleInterface* table = tableOf(window_);
  ASSERT_NE(table, nullptr);
  // The scroll bar stays reachable in front of the table.
  ASSERT_EQ(surface->childCount(), 2);
  EXPECT_EQ(surface->child(0)->role(), QAccessible::ScrollBar);
  EXPECT_EQ(surface->indexOfChild(table), 1);
  EXPECT_EQ(table->parent(), surface);
  EXPECT_EQ(table->text(QAccessible::Name), "List");

  QAccessibleTableInterface* grid = table->tableInterface();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->columnDescription(1), "Name");
  EXPECT_EQ(grid->cellAt(2, 0), nullptr);
  EXPECT_EQ(grid->cellAt(0, 2), nullptr);
  // Children: the headings, then the cells row by row.
  ASSERT_EQ(table->childCount(), 6);
  EXPECT_EQ(table->child(0)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(table->child(1)->text(QAccessible::Name), "Name");
  EXPECT_EQ(table->child(5), grid->cellAt(1, 1));
  EXPECT_EQ(table->indexOfChild(grid->cellAt(1, 0)), 4);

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
  // Where the cell is drawn, on the screen.
  const QPoint origin = window_.DrawingSurface()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(cell->rect(), QRect(origin + QPoint(50, 40), QSize(200, 20)));
  EXPECT_EQ(table->childAt(origin.x() + 60, origin.y() + 45), cell);
}

TEST_F(AccessibleTableTest, CellsGiveTheTextsShownAndFollowAScroll) {
  QAccessibleInterface* table = tableOf(window_);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(name(table, 0, 0), "1");
  EXPECT_EQ(name(table, 0, 1), "item 1");
  EXPECT_EQ(table->tableInterface()->cellAt(0, 1)->text(QAccessible::Description), "odd");
  EXPECT_EQ(name(table, 1, 1), "item 2");
  EXPECT_EQ(table->tableInterface()->cellAt(1, 1)->text(QAccessible::Description), "");

  QAccessibleInterface* second = table->tableInterface()->cellAt(1, 1);
  const QAccessible::Id secondId = QAccessible::uniqueId(second);
  auto* bar = qobject_cast<QScrollBar*>(window_.Bar().Widget());
  // A line down: item 2 moves up a row and keeps its objects.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(table->tableInterface()->cellAt(0, 1), second);
  EXPECT_EQ(second->tableCellInterface()->rowIndex(), 0);
  EXPECT_EQ(name(table, 0, 1), "item 2");

  // Page down, as the user would: the bar notifies the window, which shows
  // items 12 and 13, in new objects; those of items 2 and 3 are gone.
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(name(table, 0, 0), "12");
  EXPECT_EQ(name(table, 0, 1), "item 12");
  EXPECT_EQ(table->tableInterface()->cellAt(0, 1)->text(QAccessible::Description), "");
  EXPECT_EQ(name(table, 1, 1), "item 13");
  EXPECT_EQ(table->tableInterface()->cellAt(1, 1)->text(QAccessible::Description), "odd");
  EXPECT_EQ(QAccessible::accessibleInterface(secondId), nullptr);
  EXPECT_NE(QAccessible::uniqueId(table->tableInterface()->cellAt(0, 1)), secondId);
}

// (The events a screen reader gets are checked over the accessibility bus,
// tests/desktop/atspi.sh: Qt delivers none on the offscreen platform.)
TEST_F(AccessibleTableTest, TheTableTakesTheFocusAndTheTopRowsFirstCellHasIt) {
  QAccessibleInterface* table = tableOf(window_);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(window_.DrawingSurface()->focusPolicy(), Qt::StrongFocus);
  EXPECT_TRUE(table->state().focusable);
  EXPECT_EQ(table->focusChild(), nullptr);

  // A screen reader's "focus this", on a cell.
  QAccessibleInterface* other = table->tableInterface()->cellAt(1, 1);
  ASSERT_NE(other->actionInterface(), nullptr);
  window_.Widget()->activateWindow();
  other->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  QAccessibleInterface* top = table->tableInterface()->cellAt(0, 0);
  // The window's activation, and then the focus, come from the event loop.
  for (int turn = 0; turn < 10 && !top->state().focused; ++turn) QApplication::processEvents();
  EXPECT_TRUE(window_.DrawingSurface()->hasFocus());
  EXPECT_TRUE(top->state().focused);
  EXPECT_FALSE(other->state().focused);
  EXPECT_FALSE(table->tableInterface()->cellAt(0, 1)->state().focused);
  EXPECT_EQ(table->focusChild(), top);

  // The row scrolled to the top is another object, and it has the focus.
  qobject_cast<QScrollBar*>(window_.Bar().Widget())
      ->triggerAction(QAbstractSlider::SliderPageStepAdd);
  QAccessibleInterface* now = table->tableInterface()->cellAt(0, 0);
  EXPECT_EQ(now->text(QAccessible::Name), "11");
  EXPECT_TRUE(now->state().focused);
  EXPECT_EQ(table->focusChild(), now);
}

TEST_F(AccessibleTableTest, MissingRowsAndCellsReadAsEmpty) {
  SetTableCells(*window_.DrawingSurface(), {{{"only", "first", {}}}});
  QAccessibleInterface* table = tableOf(window_);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(name(table, 0, 0), "only");
  EXPECT_EQ(name(table, 0, 1), "");
  EXPECT_EQ(name(table, 1, 0), "");
  EXPECT_EQ(table->tableInterface()->cellAt(1, 1)->text(QAccessible::Description), "");
}

// The pointer resting on a cell shows that cell's tool tip, from the edges
// the table was attached with.
TEST_F(AccessibleTableTest, ACellsToolTipShowsWhereThePointerRests) {
  SetTableCells(*window_.DrawingSurface(), {{{"1", {}, {}}, {"plain", {}, {}}},
                                            {{"2", {}, "the memo"}, {"tipped", {}, "the memo"}}});
  Surface& surface = *window_.DrawingSurface();
  const auto hover = [&](QPoint at) {
    QHelpEvent event(QEvent::ToolTip, at, surface.mapToGlobal(at));
    QApplication::sendEvent(&surface, &event);
  };
  hover({60, 50});  // second row, second column
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "the memo");
  hover({20, 45});  // second row, first column
  EXPECT_EQ(QToolTip::text(), "the memo");
  QToolTip::hideText();
}

// A screen reader asks the table for its focused child and each cell for its
// state; the focus event that goes with it needs a live accessibility bus
// (tests/desktop).
TEST_F(AccessibleTableTest, AFocusedLineHasTheFocusOfItsFirstCell) {
  QAccessibleInterface* table = tableOf(window_);
  ASSERT_NE(table, nullptr);
  QAccessibleTableInterface* grid = table->tableInterface();
  EXPECT_EQ(table->focusChild(), nullptr);
  EXPECT_FALSE(grid->cellAt(0, 0)->state().focused);

  FocusTableLine(*window_.DrawingSurface(), 1);
  EXPECT_EQ(table->focusChild(), grid->cellAt(1, 0));
  EXPECT_TRUE(grid->cellAt(1, 0)->state().focused);
  EXPECT_FALSE(grid->cellAt(0, 0)->state().focused);
  EXPECT_FALSE(grid->cellAt(1, 1)->state().focused);
  EXPECT_FALSE(table->child(0)->state().focusable);  // a heading

  // Past the last line: no line has it.
  FocusTableLine(*window_.DrawingSurface(), 2);
  EXPECT_EQ(table->focusChild(), nullptr);
  EXPECT_FALSE(grid->cellAt(1, 0)->state().focused);
}

TEST(AccessibleSurface, ASurfaceWithoutATableShowsOnlyItsControls) {
  Window window(nullptr, "plain");
  window.SetSize(200, 100);
  window.AddChild(std::make_unique<ScrollBar>(3, QRect(150, 0, 0, 80), WsChild | WsVisible));
  ASSERT_TRUE(window.Create());
  QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window.DrawingSurface());
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->childCount(), 1);
  EXPECT_EQ(surface->child(0)->role(), QAccessible::ScrollBar);
}

}  // namespace
