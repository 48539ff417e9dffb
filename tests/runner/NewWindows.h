#pragma once
// The windows just shown that the compositor has not yet given the keyboard.
// A compositor gives a new window the keyboard a moment after it appears: a
// key sent through it before then goes to the window the user was in, and
// one sent after to the new window, however the step looked at them.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace scenario {

class NewWindows : public QObject {
 public:
  // Watches every window shown from now on.
  NewWindows();
  // Whether a window shown within the last moments is still waiting for the
  // keyboard (one the compositor passes over is waited for only so long).
  [[nodiscard]] bool Waiting();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Shown {
    QPointer<QWidget> Window;
    QElapsedTimer Since;
  };
  std::vector<Shown> waiting_;
};

}  // namespace scenario
