#include "DeviceContext.h"

#include <cmath>

#include <QFontMetrics>

#include "Fonts.h"
#include "Surface.h"

namespace fw {
namespace {

// The device pixels of logical pixels `area` at `ratio`: those whose centres
// lie in them. Every fill takes these, so that at any scale what is drawn
// again in place covers the same pixels, and areas side by side neither gap
// nor overlap (Qt's own rounding of a fractional edge goes either way).
QRectF Snapped(const QRect& area, qreal ratio) {
  const auto edge = [ratio](int logical) { return std::ceil(logical * ratio - 0.5) / ratio; };
  return QRectF(QPointF(edge(area.left()), edge(area.top())),
                QPointF(edge(area.right() + 1), edge(area.bottom() + 1)));
}

}  // namespace

DeviceContext::DeviceContext(Surface& surface)
    : surface_(&surface),
      textColor_(surface.palette().color(QPalette::Text)),
      background_(surface.palette().color(QPalette::Base)) {
  surface_->AcquirePainter();
}

DeviceContext::DeviceContext(DeviceContext&& other) noexcept
    : surface_(other.surface_),
      textColor_(other.textColor_),
      background_(other.background_),
      position_(other.position_) {
  // The acquired painter passes over with the pointer; null here keeps the moved-from destructor
  // from releasing it a second time.
  other.surface_ = nullptr;
}

DeviceContext::~DeviceContext() {
  if (surface_) surface_->ReleasePainter();
}

QColor DeviceContext::DefaultTextColor() const {
  return surface_->palette().color(QPalette::Text);
}

QPainter& DeviceContext::Painter() {
  return surface_->painter_;
}

void DeviceContext::TextOut(int x, int y, std::string_view text) {
  TextOut(x, y, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void DeviceContext::TextOut(int x, int y, const QString& text) {
  QPainter& p = Painter();
  const QFontMetrics& metrics = surface_->metrics_;
  const QRect area(x, y, surface_->Advance(text), metrics.height());
  p.fillRect(Snapped(area, surface_->image_.devicePixelRatio()), background_);
  // Blanks leave no ink: the background already shows them.
  if (!surface_->AllBlanks(text)) {
    p.setPen(textColor_);
    p.drawText(x, y + metrics.ascent(), text);
  }
  // Glyphs may reach a pixel past their advance (bold, hinting).
  surface_->RecordText(x, y, text, textColor_, area.adjusted(-1, -1, 1, 1));
}

int DeviceContext::TextWidth(std::string_view text) {
  return surface_->Advance(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void DeviceContext::ClearRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const QRect area(left, top, right - left, bottom - top);
  Painter().fillRect(Snapped(area, surface_->image_.devicePixelRatio()), background_);
  surface_->Changed(area);
}

void DeviceContext::FocusRect(int left, int top, int right, int bottom) {
  if (right - left < 2 || bottom - top < 2) return;
  QPainter& p = Painter();
  const qreal ratio = surface_->image_.devicePixelRatio();
  // Counted round the frame, so that the dots keep their rhythm at the corners.
  int step = 0;
  const auto dot = [&](int x, int y) {
    if (step++ % 2 == 0) p.fillRect(Snapped(QRect(x, y, 1, 1), ratio), textColor_);
  };
  for (int x = left; x < right - 1; ++x) dot(x, top);
  for (int y = top; y < bottom - 1; ++y) dot(right - 1, y);
  for (int x = right - 1; x > left; --x) dot(x, bottom - 1);
  for (int y = bottom - 1; y > top; --y) dot(left, y);
  surface_->Changed(QRect(left, top, right - left, bottom - top));
}

void DeviceContext::MoveTo(int x, int y) {
  position_ = {x, y};
}

void DeviceContext::LineTo(int x, int y) {
  const QPoint to(x, y);
  if (to != position_) {
    // A line leaves out its last point, so that rules that meet draw each pixel once.
    QPoint last = to;
    if (to.x() != position_.x()) last.rx() += to.x() > position_.x() ? -1 : 1;
    if (to.y() != position_.y()) last.ry() += to.y() > position_.y() ? -1 : 1;
    QPainter& p = Painter();
    const QRect covered = QRect(position_, last).normalized();
    if (to.x() == position_.x() || to.y() == position_.y()) {
      // A rule fills whole device pixels, as a fill does: at a fractional
      // scale a pen's line would come out broken or doubled.
      p.fillRect(Snapped(covered, surface_->image_.devicePixelRatio()), DefaultTextColor());
    } else {
      p.setPen(QPen(DefaultTextColor(), 1));
      p.drawLine(position_, last);
    }
    surface_->Changed(covered.adjusted(-1, -1, 1, 1));
  }
  position_ = to;
}

}  // namespace fw
