#include "RegisterTable.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Assert.h"

namespace penwick::table {
namespace {

constexpr int kGridBottom = RuleY(kLines);
constexpr int kGridLeft = 10;
constexpr int kGridRight = 610;
// A text that runs past the last rule can reach the window's right edge.
constexpr int kOverflowRight = 640;

const QColor kRed(255, 0, 0);
// For a base as red as the red: the contrast below which red is not told apart.
constexpr double kLeastContrast = 3.0;
const QColor kLightRed(255, 140, 140);
const QColor kDarkRed(150, 0, 0);

double Luminance(const QColor& colour) {
  const auto channel = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
  const double a = Luminance(one), b = Luminance(other);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Red, on every base it stands out on (white and the usual dark ones); else
// a lighter or darker red, whichever stands out more.
QColor NegativeColour(const QColor& base) {
  if (Contrast(kRed, base) >= kLeastContrast) return kRed;
  return Contrast(kLightRed, base) > Contrast(kDarkRed, base) ? kLightRed : kDarkRed;
}

std::string_view CellText(const RegisterRow& row, Cell cell) {
  switch (cell) {
    case Cell::Number:
      return row.Number.View();
    case Cell::Date:
      return row.Date.View();
    case Cell::Description:
      return row.Description.View();
    case Cell::Deposit:
      return row.DepositAmount.View();
    case Cell::Mark:
      return row.Cleared ? "X" : "   ";
    case Cell::Withdraw:
      return row.CheckAmount.View();
    case Cell::Balance:
      return row.Balance.View();
  }
  return {};
}

// As many blanks as fit between the cell's x and its rule in the context's
// font: they cover what the cell to the left ran on into this one, and leave
// the rule alone.
std::string BlankRun(fw::DeviceContext& dc, const CellPlace& place) {
  const int blank = std::max(1, dc.TextWidth(" "));
  return std::string(std::size_t(std::max(0, (place.Rule - place.X) / blank)), ' ');
}

// A balance that begins with '-' is red; the colour is the text colour again after it.
void DrawCell(fw::DeviceContext& dc, const CellPlace& place, int y, const RegisterRow& row) {
  const bool balance = place.Which == Cell::Balance;
  if (balance && row.Balance.First() == '-') dc.SetTextColor(NegativeColour(dc.BackgroundColor()));
  dc.TextOut(place.X, y, CellText(row, place.Which));
  if (balance) dc.SetTextColor(dc.DefaultTextColor());
}

// One line's cells, left to right, each after its blank run. Rows not in use
// get the blank runs only, which leaves a cleared line as it is.
void DrawLine(fw::DeviceContext& dc, int line, const RegisterRow& row) {
  const int y = LineY(line);
  for (const CellPlace& place : kCells) {
    dc.TextOut(place.X, y, BlankRun(dc, place));
    if (row.InUse) DrawCell(dc, place, y, row);
  }
}

}  // namespace

void DrawGrid(fw::DeviceContext& dc) {
  for (int x : kVerticalRules) {
    dc.MoveTo(x, kGridTop);
    dc.LineTo(x, kGridBottom);
  }
  for (int y = kGridTop; y <= kGridBottom; y += kLineHeight) {
    dc.MoveTo(kGridLeft, y);
    dc.LineTo(kGridRight, y);
  }
}

void DrawCursor(fw::DeviceContext& dc, int line, int cell) {
  PENWICK_ASSERT(line >= 0 && line < kLines);
  PENWICK_ASSERT(cell >= 0 && cell < int(std::size(kCells)));
  const int top = RuleY(line);
  const int bottom = RuleY(line + 1);
  // Clear of the rules and of the texts, which start 5 pixels below the rule.
  dc.FocusRect(kGridLeft + 2, top + 2, kGridRight - 1, bottom - 1);
  // A pointer, solid, in the margin: it reads as "this row" without the focus frame's dots.
  const int middle = (top + bottom) / 2;
  for (int dx = 0; dx < 5; ++dx) {
    dc.MoveTo(2 + dx, middle - 4 + dx);
    dc.LineTo(2 + dx, middle + 5 - dx);
  }
  // Below the texts and above the frame's lower dots, clear of the rules.
  const int left = kVerticalRules[cell] + 3;
  const int right = kCells[cell].Rule - 2;
  for (int y = bottom - 5; y < bottom - 3; ++y) {
    dc.MoveTo(left, y);
    dc.LineTo(right, y);
  }
}

int MovedCell(int cell, bool right) {
  return std::clamp(cell + (right ? 1 : -1), 0, int(std::size(kCells)) - 1);
}

int LineAt(int y) {
  if (y <= kGridTop || y >= kGridBottom) return -1;
  return (y - kGridTop) / kLineHeight;
}

int MovedRow(int row, int rowCount, CursorMove move) {
  constexpr int kPage = kLines - 1;
  int moved = row;
  switch (move) {
    case CursorMove::Up:
      moved = row - 1;
      break;
    case CursorMove::Down:
      moved = row + 1;
      break;
    case CursorMove::PageUp:
      moved = row - kPage;
      break;
    case CursorMove::PageDown:
      moved = row + kPage;
      break;
    case CursorMove::First:
      moved = 1;
      break;
    case CursorMove::Last:
      moved = rowCount;
      break;
  }
  return std::clamp(moved, 1, std::max(1, rowCount));
}

int TopShowing(int top, int row) {
  constexpr int kFirstTop = 1;
  constexpr int kLastTop = 195;
  int shown = top;
  if (row < top) shown = row;
  if (row > top + kLines - 1) shown = row - (kLines - 1);
  return std::clamp(shown, kFirstTop, kLastTop);
}

void DrawHeadings(fw::DeviceContext& dc) {
  dc.TextOut(14, kHeadingY, "NUM");
  dc.TextOut(65, kHeadingY, "Date");
  dc.TextOut(130, kHeadingY, "Description of Transaction");
  dc.TextOut(365, kHeadingY, "Deposit");
  dc.TextOut(465, kHeadingY, "Withdraw");
  dc.TextOut(540, kHeadingY, "Ballance");
}

void DrawRows(fw::DeviceContext& dc, const Register& reg, int topRow) {
  for (int line = 0; line < kLines; ++line) {
    const RegisterRow& row = reg.Row(topRow + line);
    if (row.InUse) DrawLine(dc, line, row);
  }
}

void RedrawRows(fw::DeviceContext& dc, const Register& reg, int topRow) {
  for (int line = 0; line < kLines; ++line) {
    // Everything between the line's horizontal rules, also where a long text
    // ran past the last rule, and then the rules across it again.
    const int top = RuleY(line) + 1;
    const int bottom = RuleY(line + 1);
    dc.ClearRect(kGridLeft + 1, top, kOverflowRight, bottom);
    dc.ClearRect(0, top, kGridLeft, bottom);  // where the cursor's pointer stands
    for (int x : kVerticalRules) {
      if (x == kGridLeft) continue;
      dc.MoveTo(x, top);
      dc.LineTo(x, bottom);
    }
    DrawLine(dc, line, reg.Row(topRow + line));
  }
}

}  // namespace penwick::table

namespace penwick::table {
namespace {

// What a screen reader says: the text as it looks, without the blanks around it.
QString Spoken(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed();
}

}  // namespace

fw::TableShape AccessibleShape() {
  fw::TableShape shape;
  shape.Name = "Register";
  shape.Headings = {"NUM",      "Date",    "Description of Transaction", "Deposit", "Cleared",
                    "Withdraw", "Ballance"};
  shape.ColumnEdges.assign(std::begin(kVerticalRules), std::end(kVerticalRules));
  for (int line = 0; line <= kLines; ++line) shape.LineEdges.push_back(RuleY(line));
  return shape;
}

fw::TableCells AccessibleCells(const Register& reg) {
  fw::TableCells cells(std::size_t(reg.RowCount()));
  for (int index = 0; index < reg.RowCount(); ++index) {
    const RegisterRow& row = reg.Row(index + 1);
    if (!row.InUse) continue;  // an empty line, as drawn
    for (const CellPlace& place : kCells) {
      // The memo stands nowhere in the table: it is the row's tool tip, and
      // what a screen reader says of the description beside its text.
      const QString memo = Spoken(row.Memo.View());
      fw::TableCell cell{Spoken(CellText(row, place.Which)), {}, memo};
      if (place.Which == Cell::Balance && row.Balance.First() == '-') cell.Description = "negative";
      if (place.Which == Cell::Description && !memo.isEmpty()) cell.Description = "memo: " + memo;
      cells[std::size_t(index)].push_back(std::move(cell));
    }
  }
  return cells;
}

}  // namespace penwick::table
