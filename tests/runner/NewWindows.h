#pragma once
// The windows just shown that the compositor has not yet given the keyboard,
// as the application sees it. A compositor gives a new window the keyboard a
// moment after it appears, and a user acts in it after that: a key sent
// through the compositor before then goes to the window the user was in, and
// a box closed before the application has heard that it was active leaves
// no window active (Qt 6.4 compares the news with what it has not yet taken
// in).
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
