#pragma once
// For a long operation that runs inside a handler (a print job making its
// pages): dispatches the messages waiting for the application's windows, so
// that they repaint and a Cancel button in them can be pressed, and returns
// once none waits. It never waits for a message.

namespace fw {

void DispatchPendingMessages();

}  // namespace fw
