#pragma once
// The framework's test seams: the only ways in for the unit tests and for the
// tools that drive the real application headless (the scenario runner), which
// act and look as a user would where a user's eyes and hands cannot be had.
// Production code never calls them; without them the framework behaves
// exactly as it does with them unset.

#include <QDate>
#include <functional>
#include <optional>

namespace fw {

class Surface;
class Window;
struct DrawnText;

namespace seams {

// Runs at the start of every DispatchPendingMessages (PendingMessages.h),
// before the messages are dispatched: a tool holds a long operation there (a
// print job at its page break) while it acts on the open windows, dispatching
// their messages itself. An empty hook removes it.
void SetDispatchHook(std::function<void()> hook);

// Called with each modeless window as Application::MakeWindow makes it, so that
// a tool can follow windows that close on their own.
void SetWindowMadeHook(std::function<void(Window*)> hook);

// From now on clock::Today() answers `date`; std::nullopt goes back to the
// system's date.
void SetToday(std::optional<QDate> date);

// The text record that every surface keeps of what DeviceContext::TextOut
// drew: the last text drawn with its top-left corner at (x, y), with its
// colour, if any; a repaint starts the record afresh. Pixels alone cannot say
// which text a cell shows.
const DrawnText* TextAt(const Surface& surface, int x, int y);

// True while a closing window waits for its last frame (FrameSettle.h): a
// tool acts again once it has gone.
bool SettlingFrames();

}  // namespace seams
}  // namespace fw
