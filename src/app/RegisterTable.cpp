#include "RegisterTable.h"

#include <QColor>
#include <string>

namespace penwick::table {
namespace {

constexpr int kVerticalRules[] = {10, 60, 125, 350, 440, 460, 530, 610};
constexpr int kGridTop = 20;
constexpr int kGridBottom = 200;
constexpr int kGridLeft = 10;
constexpr int kGridRight = 610;

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

std::string blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

void drawBalance(fw::DeviceContext& dc, int y, const RegisterRow& row) {
  if (row.Balance.First() == '-') dc.SetTextColor(kRed);
  dc.TextOut(kBalanceX, y, row.Balance.View());
  dc.SetTextColor(kBlack);
}

void drawRow(fw::DeviceContext& dc, int y, const RegisterRow& row) {
  dc.TextOut(kNumberX, y, row.Number.View());
  dc.TextOut(kDateX, y, row.Date.View());
  dc.TextOut(kDescriptionX, y, row.Description.View());
  dc.TextOut(kDepositX, y, row.DepositAmount.View());
  dc.TextOut(kMarkX, y, row.Cleared ? "X" : "   ");
  dc.TextOut(kWithdrawX, y, row.CheckAmount.View());
  drawBalance(dc, y, row);
}

}  // namespace

void DrawGrid(fw::DeviceContext& dc) {
  for (int x : kVerticalRules) {
    dc.MoveTo(x, kGridTop);
    dc.LineTo(x, kGridBottom);
  }
  for (int y = kGridTop; y <= kGridBottom; y += 30) {
    dc.MoveTo(kGridLeft, y);
    dc.LineTo(kGridRight, y);
  }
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
    if (row.InUse) drawRow(dc, LineY(line), row);
  }
}

void RedrawRows(fw::DeviceContext& dc, const Register& reg, int topRow) {
  for (int line = 0; line < kLines; ++line) {
    const int y = LineY(line);
    const RegisterRow& row = reg.Row(topRow + line);
    const bool inUse = row.InUse;
    dc.TextOut(kNumberX, y, blanks(8));
    if (inUse) dc.TextOut(kNumberX, y, row.Number.View());
    dc.TextOut(kDateX, y, blanks(15));
    if (inUse) dc.TextOut(kDateX, y, row.Date.View());
    dc.TextOut(kDescriptionX, y, blanks(47));
    if (inUse) dc.TextOut(kDescriptionX, y, row.Description.View());
    dc.TextOut(kDepositX, y, blanks(14));
    if (inUse) dc.TextOut(kDepositX, y, row.DepositAmount.View());
    dc.TextOut(kMarkX, y, inUse && row.Cleared ? "X" : "   ");
    dc.TextOut(kWithdrawX, y, blanks(14));
    if (inUse) dc.TextOut(kWithdrawX, y, row.CheckAmount.View());
    dc.TextOut(kBalanceX, y, blanks(16));
    if (inUse) drawBalance(dc, y, row);
  }
}

}  // namespace penwick::table
