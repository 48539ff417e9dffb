#include "Surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "DeviceContext.h"
#include "Fonts.h"

namespace fw {

Surface::Surface(QWidget* parent, std::function<void(DeviceContext&)> paint)
    : QWidget(parent), paint_(std::move(paint)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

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
  if (image_.size() != size()) {
    image_ = QImage(size().expandedTo({1, 1}), QImage::Format_RGB32);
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
  painter.drawImage(event->rect(), image_, event->rect());
}

void Surface::resizeEvent(QResizeEvent*) { Invalidate(); }

}  // namespace fw
