/*
 * Holds the balance series and presents it twice, as a painted chart and as a table for screen
 * readers. Setup and Refresh both read the register into series_ and then bring the caption and
 * the table in line with it. Paint draws the series as last read, so a change in the register
 * shows only after Refresh.
 */
#include "ChartWindow.h"

#include <QPainter>
#include <QWidget>
#include <string>

#include "ChartDrawing.h"
#include "document/Document.h"
#include "framework/AccessibleTable.h"
#include "framework/DeviceContext.h"
#include "framework/Placement.h"
#include "framework/Styles.h"
#include "framework/Surface.h"
#include "host/CommandHost.h"

namespace penwick {
namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 340;

QDate TodayOf(const CommandHost& host) {
  const TodayTexts today = host.GetToday();
  return {today.Year, today.Month, today.Day};
}

}  // namespace

std::string ChartCaption(int undated) {
  std::string caption = "Penwick - Balance Chart";
  if (undated == 1) caption += " (1 row without a date left out)";
  if (undated > 1) caption += " (" + std::to_string(undated) + " rows without a date left out)";
  return caption;
}

ChartWindow::ChartWindow(CommandHost& host)
    : fw::Window(&host.Owner(), ChartCaption(0)), host_(host) {
  SetStyle(fw::kWsPopup | fw::kWsVisible | fw::kWsCaption | fw::kWsSysMenu);
  SetSize(kWidth, kHeight);
}

void ChartWindow::Setup() {
  fw::Window::Setup();
  series_ = BalanceSeriesOf(host_.Doc().Reg());
  ShowCaption();
  TellScreenReaders();
  if (Parent()) fw::PlaceOver(Widget(), Parent()->Widget());
}

void ChartWindow::Refresh() {
  // Nothing is lost by leaving early, since Setup reads the register for itself.
  if (!Exists()) return;
  series_ = BalanceSeriesOf(host_.Doc().Reg());
  ShowCaption();
  TellScreenReaders();
  Invalidate();
}

void ChartWindow::Paint(fw::DeviceContext& dc) {
  const fw::Surface* surface = DrawingSurface();
  if (!surface) return;
  // The date is asked for at each paint, so the line for today moves on with the first repaint
  // after midnight.
  DrawBalanceChart(dc.Painter(), surface->size(), series_, TodayOf(host_));
}

bool ChartWindow::KeyDown(int key) {
  if (key != Qt::Key_Escape) return false;
  Close();
  return true;
}

void ChartWindow::ShowCaption() {
  SetCaption(ChartCaption(series_.Undated));
}

void ChartWindow::TellScreenReaders() {
  fw::Surface* surface = DrawingSurface();
  if (!surface) return;
  const int rows = static_cast<int>(series_.Points.size());
  // tableRows_ starts at -1, so the first call attaches a table even when there are no points.
  if (rows != tableRows_) {
    // The table's shape is fixed once attached: a new one for another count.
    fw::TableShape shape;
    shape.Name = "Balance";
    shape.Headings = {"Date", "Balance"};
    const int width = surface->width();
    shape.ColumnEdges = {0, width / 2, width};
    // At least rows + 1 high, so that each edge lies a pixel or more below the one before; 3 rows
    // in a height of 340 give 0, 113, 226 and 339.
    const int height = std::max(surface->height(), rows + 1);
    for (int r = 0; r <= rows; ++r) shape.LineEdges.push_back(r * (height - 1) / std::max(rows, 1));
    fw::AttachTable(*surface, std::move(shape));
    tableRows_ = rows;
  }
  fw::TableCells cells;
  for (const BalancePoint& point : series_.Points) {
    fw::TableCell balance{QString::fromStdString(point.BalanceText), {}, {}};
    if (point.BalanceCents < 0) balance.Description = "negative";
    cells.push_back({{QString::fromStdString(point.DateText), {}, {}}, std::move(balance)});
  }
  fw::SetTableCells(*surface, cells, 0, {});
}

}  // namespace penwick
