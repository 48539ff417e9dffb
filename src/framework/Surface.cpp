#include "Surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "DeviceContext.h"
#include "Fonts.h"
#include "TableAccess.h"

namespace fw {

Surface::Surface(QWidget* parent, std::function<void(DeviceContext&)> paint)
    : QWidget(parent), paint_(std::move(paint)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  InstallSurfaceAccessibility();
}

Surface::~Surface() = default;

DeviceContext Surface::Context() {
  if (painterUsers_ == 0) ensurePainted();
  return DeviceContext(*this);
}

void Surface::Invalidate() {
  painted_ = false;
  update();
}

const DrawnText* Surface::TextAt(int x, int y) const {
  const auto it = texts_.find({x, y});
  return it == texts_.end() ? nullptr : &it->second;
}

void Surface::recordText(int x, int y, const QString& text, const QColor& color) {
  texts_[{x, y}] = {text, color};
  update();
}

QPainter& Surface::acquirePainter() {
  if (painterUsers_++ == 0) {
    painter_.begin(&image_);
    painter_.setFont(SystemFont());
  }
  return painter_;
}

void Surface::releasePainter() {
  if (--painterUsers_ == 0) painter_.end();
}

void Surface::ensurePainted() {
  // Kept at the screen's pixel density, so that text stays sharp on a high-density desktop.
  const qreal ratio = devicePixelRatioF();
  if (image_.deviceIndependentSize() != QSizeF(size()) || image_.devicePixelRatio() != ratio) {
    image_ = QImage(size().expandedTo({1, 1}) * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    painted_ = false;
  }
  if (painted_) return;
  painted_ = true;
  image_.fill(Qt::white);
  texts_.clear();
  if (paint_) {
    DeviceContext dc(*this);
    paint_(dc);
  }
}

void Surface::paintEvent(QPaintEvent* event) {
  ensurePainted();
  QPainter painter(this);
  painter.setClipRect(event->rect());
  painter.drawImage(QPointF(0, 0), image_);
}

void Surface::resizeEvent(QResizeEvent*) {
  Invalidate();
}

}  // namespace fw
