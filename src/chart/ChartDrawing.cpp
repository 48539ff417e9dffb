/*
 * Paints the balance chart: a white ground, then a single centred sentence when the series has no
 * points, else axes, legend and two step lines. One ChartLayout, made with the painter's own font
 * metrics, turns days and cents into pixels for all of these parts, so they line up. The order of
 * the calls matters, because later strokes cover earlier ones.
 */
#include "ChartDrawing.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QSize>
#include <algorithm>

#include "ChartLayout.h"

namespace penwick {
namespace {

// A step line through the points, ending at the axis's end: level from
// each point to the next one's date, then up or down to its balance; each
// piece red where it lies below zero.
template <class Cents>
void DrawSteps(QPainter& painter, const ChartLayout& layout, const BalanceSeries& series,
               Cents cents, const QColor& color, Qt::PenStyle style, int width) {
  // Flat caps end a piece at its own coordinate, so neither colour runs on past the zero line.
  const auto pen = [&](bool negative) {
    QPen line(negative ? kNegativeColor : color, width, style, Qt::FlatCap);
    return line;
  };
  const int zero = layout.Y(0);
  const auto& points = series.Points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const QDate date(points[i].Date.Year, points[i].Date.Month, points[i].Date.Day);
    const int x = layout.X(date.toJulianDay());
    const std::int64_t value = cents(points[i]);
    const int y = layout.Y(value);
    // The last point has no next date, so its level runs to LastDay. Two points of one date give
    // nextX equal to x: the level has no length and only the vertical move shows.
    const qint64 nextDay =
        i + 1 < points.size()
            ? QDate(points[i + 1].Date.Year, points[i + 1].Date.Month, points[i + 1].Date.Day)
                  .toJulianDay()
            : layout.LastDay;
    const int nextX = layout.X(nextDay);
    if (i > 0) {
      // The rise or fall at this date from the balance before, cut at zero.
      const std::int64_t before = cents(points[i - 1]);
      const int fromY = layout.Y(before);
      // Zero counts as not negative. From 500 to -200 cents the signs differ, so the stroke goes
      // to the zero line in `color` and on from there in kNegativeColor; from 500 to 0 they agree
      // and one piece is enough.
      if ((before < 0) == (value < 0)) {
        painter.setPen(pen(value < 0));
        painter.drawLine(x, fromY, x, y);
      } else {
        painter.setPen(pen(before < 0));
        painter.drawLine(x, fromY, x, zero);
        painter.setPen(pen(value < 0));
        painter.drawLine(x, zero, x, y);
      }
    }
    painter.setPen(pen(value < 0));
    painter.drawLine(x, y, nextX, y);
  }
}

// Draws `label` centred at `x`, moved inside the window where it would stand over an edge.
void CentredLabel(QPainter& painter, int x, int baseline, const QString& label) {
  const int width = painter.fontMetrics().horizontalAdvance(label);
  const int right =
      painter.device()->width() / static_cast<int>(painter.device()->devicePixelRatio()) - 2;
  // With `right` at 98, a label 40 wide centred at 90 would start at 70 and is moved to 58. The
  // inner max keeps the upper bound from falling below 2, which std::clamp requires; a label too
  // wide for the window then starts at 2.
  painter.drawText(std::clamp(x - width / 2, 2, std::max(right - width, 2)), baseline, label);
}

void DrawAxes(QPainter& painter, const ChartLayout& layout, QDate today) {
  const QFontMetrics metrics = painter.fontMetrics();
  const QRect& plot = layout.Plot;
  for (const std::int64_t tick : layout.AmountTicks) {
    const int y = layout.Y(tick);
    painter.setPen(tick == 0 ? QPen(kZeroColor, 1) : QPen(kGridColor, 1));
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(Qt::black);
    const QString label = AmountLabel(tick);
    // Ends 6 pixels left of the plot whatever its width, with the baseline lowered by half the
    // ascent so that the figures sit about level with their grid line.
    painter.drawText(plot.left() - 6 - metrics.horizontalAdvance(label),
                     y + metrics.ascent() / 2 - 1, label);
  }
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
  painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
  // A tick a month while they stand apart, else only the labelled ones.
  const bool everyMonth =
      plot.width() >= 4 * static_cast<int>(layout.Months.size()) || layout.MonthLabelEvery == 1;
  for (std::size_t i = 0; i < layout.Months.size(); ++i) {
    const QDate month = layout.Months[i];
    const int x = layout.X(month.toJulianDay());
    // MonthLabelEvery must not be 0 here. With 12 months and a label every 3, months 0, 3, 6 and 9
    // get a name and the longer tick; the other eight get a short one only if the plot is at least
    // 48 pixels wide.
    const bool labelled = i % static_cast<std::size_t>(layout.MonthLabelEvery) == 0;
    if (!labelled && !everyMonth) continue;
    painter.drawLine(x, plot.bottom(), x, plot.bottom() + (labelled ? 5 : 3));
    if (labelled)
      CentredLabel(painter, x, plot.bottom() + 6 + metrics.ascent(),
                   QLocale(QLocale::English).toString(month, "MMM yy"));
  }
  if (layout.TodayShown) {
    const int x = layout.X(today.toJulianDay());
    painter.setPen(QPen(kTodayColor, 1, Qt::DashLine));
    painter.drawLine(x, plot.top(), x, plot.bottom());
    painter.setPen(kTodayColor);
    CentredLabel(painter, x, plot.top() - 4, "Today");
  }
}

void DrawLegend(QPainter& painter, const ChartLayout& layout) {
  const QFontMetrics metrics = painter.fontMetrics();
  const int y = layout.Plot.top() - metrics.descent() - 8;
  int x = layout.Plot.left();
  const auto entry = [&](const QString& name, const QColor& color, Qt::PenStyle style, int width) {
    painter.setPen(QPen(color, width, style, Qt::FlatCap));
    painter.drawLine(x, y - metrics.ascent() / 3, x + 20, y - metrics.ascent() / 3);
    painter.setPen(Qt::black);
    painter.drawText(x + 24, y, name);
    // Moves on past the sample, the name and a gap, so the order of the calls is the order from
    // left to right.
    x += 24 + metrics.horizontalAdvance(name) + 16;
  };
  // Colours, styles and widths repeat those given to DrawSteps below; change both together, or the
  // legend no longer matches the lines.
  entry("Balance", kBalanceColor, Qt::SolidLine, 2);
  entry("Cleared", kClearedColor, Qt::DashLine, 1);
}

}  // namespace

void DrawBalanceChart(QPainter& painter, QSize area, const BalanceSeries& series, QDate today) {
  painter.fillRect(QRect(QPoint(0, 0), area), Qt::white);
  if (series.Points.empty()) {
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), area), Qt::AlignCenter, "No row with a date to draw.");
    return;
  }
  const ChartLayout layout = LayoutChart(series, today, area, painter.fontMetrics());
  painter.save();
  // Every line of the chart is level or upright, so it stays sharp without smoothing.
  painter.setRenderHint(QPainter::Antialiasing, false);
  DrawAxes(painter, layout, today);
  DrawLegend(painter, layout);
  // The cleared line goes first: where both balances are equal, the wider solid balance line
  // covers its dashes.
  DrawSteps(
      painter, layout, series, [](const BalancePoint& p) { return p.ClearedCents; }, kClearedColor,
      Qt::DashLine, 1);
  DrawSteps(
      painter, layout, series, [](const BalancePoint& p) { return p.BalanceCents; }, kBalanceColor,
      Qt::SolidLine, 2);
  painter.restore();
}

}  // namespace penwick
