#pragma once
// The register table of the main window: a heading line, a grid of six lines
// and eight rules at fixed pixel positions, and six rows of the register from
// a top row. Cell texts are not clipped: cells are drawn left to right on an
// opaque background, each after a run of blanks that reaches the next rule,
// so a long text runs on past its rule and is covered by the next cell.

#include "core/Register.h"
#include "framework/AccessibleTable.h"
#include "framework/DeviceContext.h"

namespace penwick::table {

inline constexpr int kLines = 6;
inline constexpr int kHeadingY = 2;
inline constexpr int kGridTop = 20;
inline constexpr int kLineHeight = 30;
// The top of the texts of table line `line` (0..5).
inline constexpr int LineY(int line) {
  return 25 + kLineHeight * line;
}
// The horizontal rule above table line `line` (0..6; 6 is the bottom rule).
inline constexpr int RuleY(int line) {
  return kGridTop + kLineHeight * line;
}

inline constexpr int kVerticalRules[] = {10, 60, 125, 350, 440, 460, 530, 610};

// The cells of a line, left to right in drawing order: where each is drawn
// and the rule that closes it on the right.
enum class Cell { Number, Date, Description, Deposit, Mark, Withdraw, Balance };
struct CellPlace {
  Cell Which;
  int X;
  int Rule;
  const char* Name;
};
inline constexpr CellPlace kCells[] = {
    {Cell::Number, 13, 60, "number"},
    {Cell::Date, 63, 125, "date"},
    {Cell::Description, 130, 350, "description"},
    {Cell::Deposit, 365, 440, "deposit"},
    {Cell::Mark, 445, 460, "mark"},
    {Cell::Withdraw, 465, 530, "withdraw"},
    {Cell::Balance, 540, 610, "balance"},
};
inline constexpr int kBalanceX = 540;

// The grid and the headings.
void DrawGrid(fw::DeviceContext& dc);
void DrawHeadings(fw::DeviceContext& dc);
// The six lines from `topRow` on a freshly cleared table: rows not in use are
// left undrawn.
void DrawRows(fw::DeviceContext& dc, const Register& reg, int topRow);
// The six lines from `topRow` again in place: each line is cleared and its
// rules drawn again, so that it shows exactly what DrawGrid and DrawRows show.
void RedrawRows(fw::DeviceContext& dc, const Register& reg, int topRow);

// The row cursor: the mark on table line `line` that shows the current row
// while the table has the keyboard focus, a dotted frame inside the line's
// rules and a pointer in the margin left of the grid, and under cell `cell`
// (0..6, left to right) a solid bar, the cell a screen reader reads. A redraw
// of the line removes it.
void DrawCursor(fw::DeviceContext& dc, int line, int cell);

// The table line (0..5) under the client y position `y`; -1 off the lines.
[[nodiscard]] int LineAt(int y);

enum class CursorMove { Up, Down, PageUp, PageDown, First, Last };
// The row a key moves the cursor to from `row`, among rows 1..rowCount
// (rowCount at least 1); a page is the lines shown less one.
[[nodiscard]] int MovedRow(int row, int rowCount, CursorMove move);
// The scroll position after scrolling from `top` just enough for `row` to
// be on one of the six lines, within the scroll range 1..195.
[[nodiscard]] int TopShowing(int top, int row);

// The cell the Left and Right keys move the cursor to from `cell`, within 0..6.
[[nodiscard]] int MovedCell(int cell, bool right);

// The same table for assistive technologies: seven columns named by their
// headings (the mark column "Cleared") on six lines, and a row for every row
// in use with its texts as they are drawn, a negative balance described as
// negative.
fw::TableShape AccessibleShape();
fw::TableCells AccessibleCells(const Register& reg);

}  // namespace penwick::table
