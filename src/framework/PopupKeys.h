#pragma once
// Keys go to an open drop-down list or menu, whichever window the desktop
// hands them to. Under Wayland the compositor keeps the keyboard on the
// window under a drop-down list, and Qt (6.4) then gives the window's keys to
// its focused control: Escape in an open list closed the whole dialog.

namespace fw {

// Installs the routing once for the whole program.
void RoutePopupKeys();

}  // namespace fw
