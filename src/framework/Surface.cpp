/*
 * Keeps the drawing in an image and shows the widget from it, running the paint callback only when
 * the image is out of date. Invalidate, or a change of size or pixel density, makes it so;
 * paintEvent and Context bring it up to date through EnsurePainted. Users of the painter share
 * one, by count, and drawn texts are recorded by position. A table, when there is one, supplies
 * the tool tips and is told of the focus.
 */
#include "Surface.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include "DeviceContext.h"
#include "Fonts.h"
#include "TableAccess.h"
#include "TestSeams.h"

namespace fw {

Surface::Surface(QWidget* parent, std::function<void(DeviceContext&)> paint)
    : QWidget(parent), paint_(std::move(paint)), metrics_(SystemFont()) {
  // Qt then does not clear the background before a paint, so paintEvent has to cover the whole
  // region itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  InstallSurfaceAccessibility();
}

Surface::~Surface() = default;

DeviceContext Surface::Context() {
  // With a painter active on image_, the image must not be replaced beneath it, so no redrawing is
  // tried.
  if (painterUsers_ == 0) EnsurePainted();
  return DeviceContext(*this);
}

void Surface::Invalidate() {
  // Only marks the drawing as stale, so several calls in a row cost one redrawing.
  painted_ = false;
  update();
}

// Finds a text only by the exact point it was recorded at, not by a point inside it. The next full
// drawing clears the entry, so the pointer must not be kept.
const DrawnText* seams::TextAt(const Surface& surface, int x, int y) {
  const auto it = surface.texts_.find({x, y});
  return it == surface.texts_.end() ? nullptr : &it->second;
}

void Surface::RecordText(int x, int y, const QString& text, const QColor& color,
                         const QRect& area) {
  texts_[{x, y}] = {text, color};
  Changed(area);
}

void Surface::Changed(const QRect& area) {
  // Only what was drawn on is shown again; Qt gathers the areas until the next paint.
  update(area);
}

int Surface::Advance(const QString& text) {
  if (const auto it = advances_.constFind(text); it != advances_.cend()) return *it;
  if (advances_.size() > 1024) advances_.clear();  // a bound, should texts never repeat
  return advances_[text] = metrics_.horizontalAdvance(text);
}

// True for an empty text as well.
bool Surface::AllBlanks(const QString& text) {
  for (const QChar c : text)
    if (c != u' ') return false;
  return true;
}

QPainter& Surface::AcquirePainter() {
  // The first user begins the painter and the last release ends it, so each call needs its
  // ReleasePainter.
  if (painterUsers_++ == 0) {
    painter_.begin(&image_);
    painter_.setFont(SystemFont());
    const QFontMetrics metrics(painter_.font());
    // The font can measure differently on the image than it did before, and widths cached under
    // the old metrics would then be wrong.
    if (metrics != metrics_) {
      metrics_ = metrics;
      advances_.clear();
    }
  }
  return painter_;
}

void Surface::ReleasePainter() {
  if (--painterUsers_ == 0) painter_.end();
}

void Surface::EnsurePainted() {
  // Kept at the screen's pixel density, so that text stays sharp on a high-density desktop.
  const qreal ratio = devicePixelRatioF();
  if (image_.deviceIndependentSize() != QSizeF(size()) || image_.devicePixelRatio() != ratio) {
    // At least one pixel each way, as no painter can begin on an empty image. A widget of 200 by
    // 100 at ratio 1.5 gets 300 by 150 pixels.
    image_ = QImage(size().expandedTo({1, 1}) * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    painted_ = false;
  }
  if (painted_) return;
  // Set before the callback: a nested call returns at once instead of recursing, and an Invalidate
  // made while drawing still holds afterwards.
  painted_ = true;
  image_.fill(palette().color(QPalette::Base));
  texts_.clear();
  if (paint_) {
    DeviceContext dc(*this);
    paint_(dc);
  }
}

void Surface::paintEvent(QPaintEvent* event) {
  EnsurePainted();
  QPainter painter(this);
  // The kept image is copied only where the window needs it, area by area.
  const qreal ratio = image_.devicePixelRatio();
  for (const QRect& area : event->region()) {
    // The source is in image pixels: at ratio 2, the area at 10, 20 sized 30 by 40 is read from
    // 20, 40 sized 60 by 80.
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                        area.height() * ratio);
    painter.drawImage(QRectF(area), image_, source);
  }
}

void Surface::resizeEvent(QResizeEvent*) {
  Invalidate();
}

bool Surface::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !table_) return QWidget::event(event);
  const QPoint at = static_cast<QHelpEvent*>(event)->pos();
  const auto index = [](const std::vector<int>& edges, int value) {
    // Each span includes its first edge but not its last: with edges 0, 20, 40, the value 19 gives
    // 0, 20 gives 1 and 40 gives -1. Fewer than two edges give -1.
    for (std::size_t i = 0; i + 1 < edges.size(); ++i)
      if (value >= edges[i] && value < edges[i + 1]) return static_cast<int>(i);
    return -1;
  };
  const int line = index(table_->Shape.LineEdges, at.y());
  const int row = line < 0 ? -1 : table_->FirstShown + line;
  const int column = index(table_->Shape.ColumnEdges, at.x());
  const TableCells& cells = table_->Cells;
  QString tip;
  if (row >= 0 && column >= 0 && std::size_t(row) < cells.size() &&
      std::size_t(column) < cells[std::size_t(row)].size())
    tip = cells[std::size_t(row)][std::size_t(column)].ToolTip;
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
  return true;
}

void Surface::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Drawn in the palette's colours: another palette, another drawing.
  if (event->type() == QEvent::PaletteChange) Invalidate();
}

void Surface::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // After Qt has told of the surface itself taking the focus.
  if (table_)
    QTimer::singleShot(0, this, [this] {
      // Checked again because the table or the focus may have gone before the timer fires.
      if (table_ && hasFocus()) table_->Focus(table_->Current);
    });
  if (focusChanged_) focusChanged_(true);
}

void Surface::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (focusChanged_) focusChanged_(false);
}

}  // namespace fw
