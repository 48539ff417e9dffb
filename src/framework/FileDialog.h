#pragma once
// The file dialogs "File Open" (template "32512") and "File Save As"
// ("32513"), on Qt's own file dialog. `path` holds a pattern such as "*.txt"
// or a path to start from; on OK it holds the chosen file's path exactly as
// chosen, with the pattern's extension added when the typed name has none.
// Paths are bytes: a name that is not UTF-8 keeps its bytes (PathBytes.h).
// Cancel leaves it alone. Returns 1 for OK, 2 for Cancel. The file type the
// dialogs offer, and the pattern for a path that is none, are the program's
// (ProgramInfo). Qt's dialog needs no template: the numbers only name the
// dialogs for tools that look for them.

#include <string>

namespace fw {

class Window;

inline constexpr const char* kFileOpenTemplate = "32512";
inline constexpr const char* kFileSaveTemplate = "32513";

int FileOpenDialog(Window* parent, std::string& path);
int FileSaveDialog(Window* parent, std::string& path);

}  // namespace fw
