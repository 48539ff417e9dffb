#pragma once
// The File menu's commands that move a register between memory and disk, and
// the question asked before the main window closes. A failed read or write is
// told to the user and leaves the register and the file state as they were.

#include <string>

namespace penwick {

class CommandHost;

// 303: asks to save a changed register, clears the table and asks for the
// opening balance. When the user chose to save, a save that was cancelled in
// its file dialog or failed stops New with nothing changed.
void New(CommandHost& host);
// 302: saves a changed register first, then reads the chosen file.
void Open(CommandHost& host);
// Open's reading step: reads `path` into the register and names the window
// after it; a file that cannot be read is told to the user and changes
// nothing. Returns whether the register was read.
bool OpenFile(CommandHost& host, const std::string& path);
enum class SaveOutcome {
  Written,
  Cancelled,  // the user cancelled the file dialog: nothing was written
  Failed,     // the file could not be written; the user has been told
};

// 304: writes the register, asking for a name first when it has none.
SaveOutcome Save(CommandHost& host);
// 301: asks for a name, then saves.
SaveOutcome SaveAs(CommandHost& host);
// Whether the main window may close: asks to save a changed register. After
// Yes the window closes only once the register is written: a cancelled file
// dialog or a failed write keeps it open.
[[nodiscard]] bool CloseQuery(CommandHost& host);
// 309: closes the main window as its close box does, the close query first.
void Quit(CommandHost& host);

}  // namespace penwick
