#pragma once
// What the window does while a request to the scheduler waits outside a job
// (finding the printer, reading and storing its setup): it repaints, and
// takes no input, so that no second command can start inside the first.
// During a job the abort procedure does the waiting instead (LinePrinter).

namespace fw {
class Window;
}

namespace printer {

// Dispatches every pending message but the user's input; always true.
bool RepaintWhileWaiting();

// While it lives, `window` cannot be closed (its close box is input too);
// nullptr holds nothing.
class CloseHeld {
 public:
  explicit CloseHeld(fw::Window* window);
  ~CloseHeld();
  CloseHeld(const CloseHeld&) = delete;
  CloseHeld& operator=(const CloseHeld&) = delete;

 private:
  fw::Window* window_;
};

// Holds or lets go the close of `window` (what CloseHeld does).
void HoldClose(fw::Window* window, bool hold);

}  // namespace printer
