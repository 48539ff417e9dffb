// The vertical scroll bar (Controls.h).
#include <QScrollBar>
#include <algorithm>

#include "Controls.h"
#include "Styles.h"

namespace fw {

// Null while there is no scroll bar widget; the callers then work on the stored range and position
// alone.
QScrollBar* ScrollBar::BarWidget() const {
  return qobject_cast<QScrollBar*>(Widget());
}

// Applies what SetRange and SetPosition stored before the widget existed. The range goes before
// the value, which Qt would otherwise clamp to its default range, and the signals are connected
// last so that this setup notifies nobody.
QWidget* ScrollBar::MakeWidget(QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Vertical, parent);
  bar->setRange(minimum_, maximum_);
  bar->setSingleStep(1);
  bar->setPageStep(10);
  bar->setValue(position_);
  bar->setTracking(true);
  // The position is read while the action is under way, before Qt commits it.
  QObject::connect(bar, &QScrollBar::actionTriggered, bar, [this](int) { UserMoved(); });
  QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this] { UserMoved(); });
  // Moves that are no action, such as the bar's own "Scroll here"; the
  // program's SetPosition blocks this signal.
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int value) {
    // A step from 4 to 5 has already set told_ to 5 through actionTriggered, so the valueChanged
    // that follows is not reported again.
    if (told_ != value) UserMoved();
  });
  if (Style() & kWsVisible) bar->show();
  return bar;
}

void ScrollBar::UserMoved() {
  told_ = Position();
  NotifyParent(kSbNotify);
}

void ScrollBar::Scroll(Action action) {
  // Indexed by the number of the Action, so the order must match that enum. Triggering the action
  // notifies the parent just as a user's move does.
  static constexpr QAbstractSlider::SliderAction kActions[] = {
      QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderSingleStepAdd,
      QAbstractSlider::SliderPageStepSub,   QAbstractSlider::SliderPageStepAdd,
      QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum,
  };
  if (QScrollBar* widget = BarWidget()) widget->triggerAction(kActions[int(action)]);
}

void ScrollBar::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = std::clamp(position_, minimum_, maximum_);
  told_.reset();
  if (QScrollBar* widget = BarWidget()) {
    const QSignalBlocker block(widget);
    widget->setRange(minimum, maximum);
  }
}

void ScrollBar::SetPosition(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
  // Without this, a "Scroll here" back to the value last told would go unreported: told 5, set to
  // 2, moved to 5 again.
  told_.reset();
  if (QScrollBar* widget = BarWidget()) {
    const QSignalBlocker block(widget);
    widget->setValue(position_);
  }
}

int ScrollBar::Position() const {
  // The user's moves are not written to position_, so the widget is asked first.
  if (QScrollBar* widget = BarWidget()) return widget->sliderPosition();
  return position_;
}

}  // namespace fw
