#pragma once
// The file dialogs "File Open" (template "32512") and "File Save As"
// ("32513"), on Qt's own file dialog. `path` holds a pattern such as "*.txt",
// a pattern after the folder to start in ("/home/me/*.txt"), or a file to
// start from, which is offered in its folder; on OK it holds the chosen
// file's path exactly as chosen, with the pattern's extension added when the
// typed name has none. Cancel leaves it alone. Returns 1 for OK, 2 for
// Cancel. A bare pattern starts in the folder last chosen in (kept in the
// user's settings under the program's name, in $XDG_CONFIG_HOME), else in
// the home folder; no dialog starts in the process's working folder. Paths
// are bytes: a name that is not UTF-8 keeps its bytes (PathBytes.h). The file type the
// dialogs offer, and the pattern for a path that is none, are the program's
// (ProgramInfo), unless the caller names the types to offer. Qt's dialog
// needs no template: the numbers only name the dialogs for tools that look
// for them.

#include <string>
#include <vector>

namespace fw {

class Window;

inline constexpr const char* kFileOpenTemplate = "32512";
inline constexpr const char* kFileSaveTemplate = "32513";

int FileOpenDialog(Window* parent, std::string& path);
int FileSaveDialog(Window* parent, std::string& path);

// A type of file a dialog offers: its description and its patterns, one or
// more separated by blanks ("*.ofx *.qfx"), each offered in either case.
struct FileType {
  std::string Name;
  std::string Patterns;
};

// The dialogs on the caller's types in place of the program's, "All files"
// after them, the first selected at the start; a typed name without an
// extension gets the first extension of the type selected when OK is
// pressed. On OK, `chosen` (when given) gets that type's index, or -1 for
// "All files". A `caption` (the command's name, "Import") replaces "File
// Open" or "File Save As", which name the program's own files.
int FileOpenDialog(Window* parent, std::string& path, const std::vector<FileType>& types,
                   int* chosen = nullptr, const std::string& caption = {});
int FileSaveDialog(Window* parent, std::string& path, const std::vector<FileType>& types,
                   int* chosen = nullptr, const std::string& caption = {});

}  // namespace fw
