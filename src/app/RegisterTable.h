#pragma once
// The register table of the main window: a heading line, a grid of six lines
// and eight rules at fixed pixel positions, and six rows of the register from
// a top row. Nothing is measured or clipped; cells are drawn left to right on
// an opaque background, so a long text runs on under the next cell.

#include "core/Register.h"
#include "framework/AccessibleTable.h"
#include "framework/DeviceContext.h"

namespace penwick::table {

inline constexpr int kLines = 6;
inline constexpr int kHeadingY = 2;
// The top of the texts of table line `line` (0..5).
inline constexpr int LineY(int line) {
  return 25 + 30 * line;
}

// The cells of a line, left to right in drawing order: where each is drawn
// and how many blanks RedrawRows puts there first.
enum class Cell { Number, Date, Description, Deposit, Mark, Withdraw, Balance };
struct CellPlace {
  Cell cell;
  int x;
  int blanks;  // the mark has no blank run of its own: it draws "X" or three blanks
};
inline constexpr CellPlace kCells[] = {
    {Cell::Number, 13, 8},    {Cell::Date, 63, 15}, {Cell::Description, 130, 47},
    {Cell::Deposit, 365, 14}, {Cell::Mark, 445, 0}, {Cell::Withdraw, 465, 14},
    {Cell::Balance, 540, 16},
};
inline constexpr int kBalanceX = 540;

// The grid and the headings.
void DrawGrid(fw::DeviceContext& dc);
void DrawHeadings(fw::DeviceContext& dc);
// The six lines from `topRow`: rows not in use are left undrawn.
void DrawRows(fw::DeviceContext& dc, const Register& reg, int topRow);
// The six lines from `topRow` again in place: each cell first gets its run of
// blanks, then the row's text when the row is in use.
void RedrawRows(fw::DeviceContext& dc, const Register& reg, int topRow);

// The same table for assistive technologies: six lines of seven columns named
// by their headings (the mark column "Cleared"), and the texts of the lines
// from `topRow` as they are drawn, a negative balance described as negative.
fw::TableShape AccessibleShape();
fw::TableCells AccessibleCells(const Register& reg, int topRow);

}  // namespace penwick::table
