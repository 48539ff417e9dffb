#pragma once
// Under Wayland a window closes only once the frame it last asked the
// compositor for has come. Qt (6.4) takes that frame's answer on a thread of
// its own while a closing window drops the same request on the main thread,
// with no lock between the two: when they meet, the request is let go twice
// and the program ends in libwayland ("wl_proxy_unref: Assertion
// `proxy->refcount > 0' failed"). Waiting for the answer first, at most a
// moment, leaves nothing to drop.

class QWidget;

namespace fw {

// Installs the wait once for the whole program; does nothing on other platforms.
void SettleFramesBeforeClose();

// The same wait for a shown window that goes without a close (deleted as it
// stands, as a print job's abort box is); does nothing on other platforms.
void SettleFrames(QWidget* window);

}  // namespace fw
