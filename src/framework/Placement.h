#pragma once
// Boxes open over their owners (Qt centres a message box over its owner when
// it shows it), but a window just shown is placed by the window manager a
// moment later: until it is on the screen, Qt takes it to stand where it was
// made, in the screen's corner for a window that the system places, and a box
// shown meanwhile would open there.

#include <functional>

class QWidget;

namespace fw {

// Runs `then` from the event loop once the window of `widget` has been shown
// and is on the screen (at the next turn of the loop when it is there
// already; two seconds after the call at the latest, should it never get
// there). Nothing runs once the window has gone.
void WhenOnScreen(QWidget* widget, std::function<void()> then);

// Returns once the window of `widget`, shown but not yet placed by the
// window manager, is on the screen (handling events meanwhile, two seconds at
// most), so that a box opened over it stands where it is, not where Qt took
// it to be before. Returns at once for a window that is on the screen, hidden
// or minimised, or when the window goes while it waits.
void AwaitOnScreen(QWidget* widget);

}  // namespace fw
