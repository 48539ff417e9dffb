#pragma once
// Which window is active under Wayland, where Qt (6.4) errs twice.
//
// Each window asks the compositor for the keyboard once: when it is shown.
// Qt asks instead each time the focus moves from one control to another, for
// the window that has it then; such a request that reaches the compositor
// after another window has taken the keyboard is a call for attention, and
// the compositor marks the window that asked urgent. Later Qt asks on show
// alone, as this does.
//
// A window that has the keyboard is the active one. Qt takes the news of the
// keyboard a round trip late and compares it with what it has not yet taken
// in: when a box closes the moment it has the keyboard (a short print job's
// abort box) while the program is busy, Qt ends with no window active though
// the compositor has given the keyboard back to the main window, whose
// shortcuts and menu keys then do nothing. The window the platform says has
// the keyboard is made the active one.

namespace fw {

// Installs both once for the whole program; does nothing on other platforms.
// The request on show is left to a Qt that makes it by itself.
void MendWaylandActivation();

}  // namespace fw
