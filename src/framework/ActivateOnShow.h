#pragma once
// Under Wayland each window asks the compositor for the keyboard once: when
// it is shown. Qt (6.4) asks instead each time the focus moves from one
// control to another, for the window that has it then; such a request that
// reaches the compositor after another window has taken the keyboard is a
// call for attention, and the compositor marks the window that asked urgent.
// Later Qt asks on show alone, as this does.

namespace fw {

// Installs it once for the whole program; does nothing on other platforms
// and under a Qt that asks on show by itself.
void ActivateWindowsOnShow();

}  // namespace fw
