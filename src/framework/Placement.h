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

// Whether the window of `widget` has been shown and is on the screen: until
// then Qt does not know where the window manager puts it.
bool OnScreen(const QWidget* widget);

// Whether an action handed to WhenOnScreen for the window of `widget` has
// still to run (under Wayland the window is on the screen a while after it
// is shown).
bool AwaitsScreen(const QWidget* widget);

// Moves the top-level `window` so that it stands centred over the window of
// `owner`, wholly on the owner's screen; an owner not yet on the screen is
// followed to where the window manager puts it.
void PlaceOver(QWidget* window, QWidget* owner);

}  // namespace fw
