#pragma once
// Boxes open over their owners (Qt centres a message box over its owner when
// it shows it), but a window just shown is placed by the window manager a
// moment later: until it is on the screen, Qt takes it to stand where it was
// made, in the screen's corner for a window that the system places, and a box
// shown meanwhile would open there.

#include <functional>

class QWidget;

namespace fw {

// Runs `then` once the window of `widget` is on the screen (two seconds at
// most after the call, should it never get there), from the event loop; at
// once when it is there already. Nothing runs once the widget has gone.
void WhenOnScreen(QWidget* widget, std::function<void()> then);

}  // namespace fw
