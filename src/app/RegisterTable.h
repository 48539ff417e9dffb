#pragma once
// The register table of the main window: a heading line, a grid of six lines
// and eight rules at fixed pixel positions, and six rows of the register from
// a top row. Nothing is measured or clipped; cells are drawn left to right on
// an opaque background, so a long text runs on under the next cell.

#include "core/Register.h"
#include "framework/DeviceContext.h"

namespace penwick::table {

inline constexpr int kLines = 6;
inline constexpr int kHeadingY = 2;
// The top of the texts of table line `line` (0..5).
inline constexpr int LineY(int line) {
  return 25 + 30 * line;
}

// Cell x positions.
inline constexpr int kNumberX = 13;
inline constexpr int kDateX = 63;
inline constexpr int kDescriptionX = 130;
inline constexpr int kDepositX = 365;
inline constexpr int kMarkX = 445;
inline constexpr int kWithdrawX = 465;
inline constexpr int kBalanceX = 540;

// The grid and the headings.
void DrawGrid(fw::DeviceContext& dc);
void DrawHeadings(fw::DeviceContext& dc);
// The six lines from `topRow`: rows not in use are left undrawn.
void DrawRows(fw::DeviceContext& dc, const Register& reg, int topRow);
// The six lines from `topRow` again in place: each cell first gets its run of
// blanks, then the row's text when the row is in use.
void RedrawRows(fw::DeviceContext& dc, const Register& reg, int topRow);

}  // namespace penwick::table
