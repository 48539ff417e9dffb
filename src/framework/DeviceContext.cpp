#include "DeviceContext.h"

#include <QFontMetrics>

#include "Fonts.h"
#include "Surface.h"

namespace fw {

DeviceContext::DeviceContext(Surface& surface) : surface_(&surface) {
  surface_->acquirePainter();
}

DeviceContext::DeviceContext(DeviceContext&& other) noexcept
    : surface_(other.surface_),
      textColor_(other.textColor_),
      background_(other.background_),
      position_(other.position_) {
  other.surface_ = nullptr;
}

DeviceContext::~DeviceContext() {
  if (surface_) surface_->releasePainter();
}

QPainter& DeviceContext::painter() {
  return surface_->painter_;
}

void DeviceContext::TextOut(int x, int y, std::string_view text) {
  TextOut(x, y, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void DeviceContext::TextOut(int x, int y, const QString& text) {
  QPainter& p = painter();
  const QFontMetrics& metrics = surface_->metrics_;
  const QRect area(x, y, surface_->advance(text), metrics.height());
  p.fillRect(area, background_);
  // Blanks leave no ink: the background already shows them.
  if (!surface_->allBlanks(text)) {
    p.setPen(textColor_);
    p.drawText(x, y + metrics.ascent(), text);
  }
  // Glyphs may reach a pixel past their advance (bold, hinting).
  surface_->recordText(x, y, text, textColor_, area.adjusted(-1, -1, 1, 1));
}

int DeviceContext::TextWidth(std::string_view text) {
  return QFontMetrics(painter().font())
      .horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void DeviceContext::ClearRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  painter().fillRect(QRect(left, top, right - left, bottom - top), background_);
  surface_->update();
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
    QPainter& p = painter();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(position_, last);
    surface_->changed(QRect(position_, last).normalized().adjusted(-1, -1, 1, 1));
  }
  position_ = to;
}

}  // namespace fw
