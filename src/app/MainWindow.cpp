/*
 * Runs the main window: it draws the register, keeps the cursor and the scroll position, and turns
 * keys, mouse and menu choices into commands. Commands pass through Command, which brackets the
 * handler with the recovery calls and then refreshes the menu items, the caption's mark and the
 * charts. Cursor moves pass through MoveCursorTo, which limits the row, scrolls it into view and
 * redraws. The scroll bar's position is the authority for the first row shown; topRow_ is a copy
 * renewed at each drawing.
 */
#include "MainWindow.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>

#include "CommandTable.h"
#include "ItemStates.h"
#include "RegisterTable.h"
#include "Version.h"
#include "chart/ChartCommands.h"
#include "file/FileCommands.h"
#include "framework/Clock.h"
#include "framework/Controls.h"
#include "framework/DeviceContext.h"
#include "framework/Placement.h"
#include "framework/Resources.h"
#include "framework/Styles.h"
#include "framework/Surface.h"
#include "help/HelpCommands.h"
#include "recovery/RecoveryOffer.h"
#include "resources/CommandIds.h"
#include "resources/PenwickResources.h"
#include "storage/Backups.h"
#include "storage/RecoveryCopy.h"

namespace penwick {
MainWindow::MainWindow()
    : fw::Window(nullptr, kStartCaption), recovery_(document_, RecoveryFolder(), this) {
  SetStyle(fw::kWsCaption | fw::kWsSysMenu | fw::kWsMinimizeBox);
  SetSize(635, 260);
  SetMenu(fw::resources::FindMenu(kMainMenu));
  scrollBar_ = AddChild(std::make_unique<fw::ScrollBar>(kScrollBarId, QRect(613, 20, 0, 180),
                                                        fw::kWsChild | fw::kWsVisible));
}

void MainWindow::GetWindowClass(fw::WindowClass& windowClass) {
  windowClass.IconName = kIconName;
}

// The About box comes before the base class's Setup, and the document is emptied after it. StartUp
// is put off until the window is on the screen.
void MainWindow::Setup() {
  document_.SetChanged(false);
  About(*this);
  Register& reg = document_.Reg();
  reg.SetRowCount(0);
  document_.UnnameFile({});
  reg.SetRegisterOpen(false);
  topRow_ = 0;
  fw::Window::Setup();
  fw::AttachTable(*DrawingSurface(), table::AccessibleShape());
  // Positions are register row numbers, which count from 1, so the bar starts at 1 and not at 0.
  scrollBar_->SetRange(1, 195);
  scrollBar_->SetPosition(1);
  reg.ClearRows();
  ShowItemStates(*this);
  // Once the window is on the screen, so that a message about the file, or
  // the offer of a recovery copy, opens over it.
  fw::WhenOnScreen(Widget(), [this] { StartUp(); });
}

// The start file is opened before recovery copies are offered. The recovery calls enclose both
// steps as they do a menu command, and the items, mark and charts are refreshed last, when the
// document has settled.
void MainWindow::StartUp() {
  SweepBackupTemporaries();
  SweepRecoveryTemporaries(RecoveryFolder());
  recovery_.CommandStarts();
  if (!startFile_.empty()) OpenFile(*this, startFile_);
  OfferRecovery(*this, RecoveryFolder());
  recovery_.CommandEnds();
  ShowItemStates(*this);
  ShowChangedMark();
  RefreshBalanceCharts();
}

void MainWindow::Paint(fw::DeviceContext& dc) {
  table::DrawGrid(dc);
  topRow_ = scrollBar_->Position();
  // Limits the cursor again, because rows may have gone since it was set.
  SetCurrentRow(currentRow_);
  fw::DeviceContext windowDc = GetDC();
  table::DrawHeadings(windowDc);
  table::DrawRows(windowDc, document_.Reg(), topRow_);
  ShowCursorAndCells(windowDc);
}

void MainWindow::RedrawRows() {
  topRow_ = scrollBar_->Position();
  SetCurrentRow(currentRow_);
  // The top row and the cursor are already brought up to date by now, so a call without a window
  // still leaves them right.
  if (!Exists()) return;
  fw::DeviceContext dc = GetDC();
  table::RedrawRows(dc, document_.Reg(), topRow_);
  ShowCursorAndCells(dc);
}

void MainWindow::ShowCursorAndCells(fw::DeviceContext& dc) {
  const int line = CurrentLine();
  if (line >= 0 && TableFocused()) table::DrawCursor(dc, line, currentCell_);
  // Register row N is the accessible table's row N - 1. Its texts are handed
  // over anew only when the register changed, not on a scroll.
  const fw::TablePlace current{currentRow_ - 1, currentCell_};
  // Compares the whole register with the copy last handed over. cellsKnown_ covers the first call,
  // when the untouched copy could equal an empty register and the cells would never be set.
  if (cellsKnown_ && cellsOf_ == document_.Reg()) {
    fw::ShowTableRows(*DrawingSurface(), topRow_ - 1, current);
  } else {
    fw::SetTableCells(*DrawingSurface(), table::AccessibleCells(document_.Reg()), topRow_ - 1,
                      current);
    cellsOf_ = document_.Reg();
    cellsKnown_ = true;
  }
  RefreshBalanceCharts();
}

void MainWindow::SetCurrentRow(int row) {
  const int rowCount = document_.Reg().RowCount();
  // Row 0 means no current row. With 11 rows left, a cursor on 12 moves to 11; with none left it
  // becomes 0.
  currentRow_ = rowCount > 0 ? std::clamp(row, 1, rowCount) : 0;
}

bool MainWindow::TableFocused() const {
  return DrawingSurface() && DrawingSurface()->hasFocus();
}

// Gives the cursor's line on the screen, or -1 when it is scrolled out of view or there is no
// current row. With topRow_ 5 and currentRow_ 7 the line is 2; with currentRow_ 4 it is -1.
int MainWindow::CurrentLine() const {
  const int line = currentRow_ - topRow_;
  return currentRow_ > 0 && line >= 0 && line < table::kLines ? line : -1;
}

int MainWindow::RowAt(QPoint at) const {
  const int line = table::LineAt(at.y());
  if (line < 0 || at.x() <= table::kVerticalRules[0] ||
      at.x() >= table::kVerticalRules[std::size(table::kVerticalRules) - 1])
    return 0;
  const int row = scrollBar_->Position() + line;
  return row <= document_.Reg().RowCount() ? row : 0;
}

// The row is limited first, since TopShowing works from currentRow_. The bar is moved only if the
// row is out of view, so the redraw is asked for here in either case.
void MainWindow::MoveCursorTo(int row) {
  SetCurrentRow(row);
  const int top = table::TopShowing(scrollBar_->Position(), currentRow_);
  if (top != scrollBar_->Position()) scrollBar_->SetPosition(top);
  RedrawRows();
  ShowItemStates(*this);
}

void MainWindow::UpdateCaption() {
  // While there is no file, FileName() holds the file dialog's pattern, which names nothing.
  if (document_.NoFileName())
    captionName_ = kStartCaption;
  else
    captionName_ = std::string(kStartCaption) + " - " + document_.FileName();
  ShowChangedMark();
}

void MainWindow::ShowChangedMark() {
  // captionName_ itself never holds the star, so the mark can be set and cleared repeatedly
  // without piling up.
  SetCaption(document_.Changed() ? "*" + captionName_ : captionName_);
}

int MainWindow::ScrollPosition() const {
  return scrollBar_->Position();
}

void MainWindow::SetScrollPosition(int position) {
  scrollBar_->SetPosition(position);
}

TodayTexts MainWindow::GetToday() const {
  const QDate today = fw::clock::Today();
  // The qualification is needed: inside the class, the plain name finds this member and hides the
  // free function.
  return penwick::GetToday(CivilDate{today.year(), today.month(), today.day()});
}

bool MainWindow::CanClose() {
  // A refused close returns before recovery_ is closed, so the recovery copy goes on being kept
  // while the window stays open.
  if (!CloseQuery(*this)) return false;
  // Saved, or let go: nothing is left to recover.
  recovery_.Close();
  return true;
}

void MainWindow::Command(int id) {
  recovery_.CommandStarts();
  penwick::RunCommand(id, *this);
  recovery_.CommandEnds();
  ShowItemStates(*this);
  ShowChangedMark();
  RefreshBalanceCharts();
}

// Keys go to the cursor first, if the table has the focus and holds rows. Otherwise, or when no
// cursor key matches, the same arrows and paging keys scroll the bar. The result tells whether the
// key was used.
bool MainWindow::KeyDown(int key) {
  const int rowCount = document_.Reg().RowCount();
  if (TableFocused() && rowCount > 0) {
    using Move = table::CursorMove;
    static constexpr std::pair<int, Move> kMoves[] = {
        {Qt::Key_Up, Move::Up},         {Qt::Key_Down, Move::Down},
        {Qt::Key_PageUp, Move::PageUp}, {Qt::Key_PageDown, Move::PageDown},
        {Qt::Key_Home, Move::First},    {Qt::Key_End, Move::Last},
    };
    for (const auto& [code, move] : kMoves) {
      if (code == key) {
        MoveCursorTo(table::MovedRow(currentRow_, rowCount, move));
        return true;
      }
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      currentCell_ = table::MovedCell(currentCell_, key == Qt::Key_Right);
      // The row stays the same; the call is for scrolling it back into view and redrawing the
      // moved cell.
      MoveCursorTo(currentRow_);
      return true;
    }
    static constexpr std::pair<int, int> kActions[] = {
        {Qt::Key_Return, command::kEditRow},
        {Qt::Key_Enter, command::kEditRow},
        {Qt::Key_Delete, command::kDeleteRow},
        {Qt::Key_Space, command::kToggleCleared},
    };
    for (const auto& [code, action] : kActions) {
      if (code == key) {
        // A greyed item's key does nothing but still counts as used, so it does not go on to the
        // scroll bar.
        if (MenuItemEnabled(action)) Command(action);
        return true;
      }
    }
  }
  using Action = fw::ScrollBar::Action;
  static constexpr std::pair<int, Action> kKeys[] = {
      {Qt::Key_Up, Action::LineUp},     {Qt::Key_Down, Action::LineDown},
      {Qt::Key_PageUp, Action::PageUp}, {Qt::Key_PageDown, Action::PageDown},
      {Qt::Key_Home, Action::Top},      {Qt::Key_End, Action::Bottom},
  };
  for (const auto& [code, action] : kKeys) {
    if (code == key) {
      scrollBar_->Scroll(action);
      return true;
    }
  }
  return false;
}

void MainWindow::MouseWheel(int lines) {
  const auto action = lines < 0 ? fw::ScrollBar::Action::LineUp : fw::ScrollBar::Action::LineDown;
  // The sign gives the direction and the size the number of steps: -3 scrolls up three lines, and
  // 0 does nothing.
  for (int i = 0; i < std::abs(lines); ++i) scrollBar_->Scroll(action);
}

void MainWindow::MouseDown(QPoint at, Qt::MouseButton button) {
  const int row = RowAt(at);
  // A right click that hits no row leaves the focus where it was.
  if (DrawingSurface() && (row > 0 || button == Qt::LeftButton))
    DrawingSurface()->setFocus(Qt::MouseFocusReason);
  if (row == 0) return;
  // The cursor moves before the menu opens, because that also renews the item states for the
  // clicked row.
  MoveCursorTo(row);
  if (button == Qt::RightButton) OpenRowMenu(at);
}

void MainWindow::MouseDoubleClick(QPoint at) {
  const int row = RowAt(at);
  if (row == 0) return;
  MoveCursorTo(row);
  if (MenuItemEnabled(command::kEditRow)) Command(command::kEditRow);
}

void MainWindow::ContextMenuKey() {
  if (!TableFocused() || currentRow_ == 0) return;
  // Shown in view first, so that the menu opens beside the row it acts on.
  MoveCursorTo(currentRow_);
  OpenRowMenu({table::kBalanceX, table::RuleY(std::max(CurrentLine(), 0) + 1)});
}

void MainWindow::OpenRowMenu(QPoint at) {
  const int chosen =
      TrackPopupMenu({command::kEditRow, command::kDeleteRow, 0, command::kToggleCleared}, at);
  // 0 means that nothing was chosen. A choice goes through Command, and so gets the same recovery
  // calls and refreshes as one from the menu bar.
  if (chosen != 0) Command(chosen);
}

void MainWindow::ClientFocus(bool) {
  // The mark comes and goes with the focus; without it the table is drawn as ever.
  RedrawRows();
}

void MainWindow::Notify(int controlId, int) {
  // KeyDown and MouseWheel only move the bar when they scroll; the rows follow through this
  // notice.
  if (controlId == kScrollBarId) RedrawRows();
}

}  // namespace penwick
