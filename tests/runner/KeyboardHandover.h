#pragma once
// Whether the compositor is still handing the keyboard over, as the
// application sees it: to a window just shown, or back to one of the program's
// windows after one was hidden. A compositor does so a moment after the window
// appears or goes, and a user acts only after that. A key sent through the
// compositor before then goes to the window the user was in; a box closed
// before the application has heard that it was active left no window active
// (Qt 6.4 compares the news with what it has not yet taken in); and Qt asks
// for a new window's activation only while one of its windows is active.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace scenario {

class KeyboardHandover : public QObject {
 public:
  // Watches every window shown or hidden from now on.
  KeyboardHandover();
  // Whether a window shown within the last moments is not yet active, or one
  // was hidden and none is active yet. A handover the compositor leaves out
  // is waited for only so long.
  [[nodiscard]] bool Waiting();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Shown {
    QPointer<QWidget> Window;
    QElapsedTimer Since;
  };
  std::vector<Shown> shown_;
  QElapsedTimer sinceHidden_;  // invalid: no window hidden since one was active
};

}  // namespace scenario
