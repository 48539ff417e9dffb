#pragma once
// Keys pressed on the Wayland compositor's virtual keyboard (wtype), as a
// user presses them: the compositor hands them to the window it has given the
// keyboard, with the serial that a menu opened from the keyboard needs (Qt's
// Wayland platform makes a menu opened without one a window of its own, which
// closes at once). Qt's own key events reach a widget without the compositor
// knowing of them.
#include <QObject>
#include <QStringList>
#include <string>

namespace scenario {

class CompositorKeys : public QObject {
 public:
  // Whether the application runs on Wayland, where keys go this way.
  static bool Used();

  enum class State { OnItsWay, Arrived, Failed };
  // The first call presses the key (wtype's arguments `press`) that Qt
  // reports as `key`; the calls after it tell whether it has arrived.
  [[nodiscard]] State Press(const QStringList& press, int key, std::string& found);
  // Between the first call and the one that tells it has arrived.
  bool Pressing() const { return awaited_ != 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int awaited_ = 0;  // the Qt key whose release is awaited; 0: none
  bool arrived_ = false;
};

}  // namespace scenario
