#include "SaveNotes.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "FileLinks.h"
#include "NameHash.h"
#include "PosixFile.h"
#include "PrivateFiles.h"

namespace penwick {
namespace {

// The note's path for the file `file` (at the end of its links); empty
// without a state folder.
std::string NotePath(const std::string& file) {
  const std::string state = StateFolder();
  if (state.empty()) return {};
  return state + "/saving/" + NameHashText(file) + ".note";
}

std::string Target(const std::string& path) {
  int error = 0;
  const std::optional<ResolvedPath> resolved = ResolveLinks(path, error);
  return resolved ? resolved->Target : path;
}

}  // namespace

Result<> NoteSaveInProgress(const std::string& file) {
  const Result<std::string> folder = StateSubfolder("saving");
  if (!folder) return Failure{folder.Error()};
  const std::string note = NotePath(file);
  if (Result<> written = WritePrivateFile(note, file); !written) return written;
  // The note's name must be on disk before the first byte of the file changes.
  if (Descriptor dir(::open(folder.Value().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      dir.Get() >= 0 && ::fsync(dir.Get()) != 0)
    return Failure{SystemError("Cannot note the save in progress", errno)};
  return {};
}

void EndSaveNote(const std::string& file) {
  const std::string note = NotePath(file);
  if (note.empty() || ::unlink(note.c_str()) != 0) return;
  if (Descriptor dir(::open(FolderOf(note).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      dir.Get() >= 0)
    ::fsync(dir.Get());
}

bool SaveWasCutOff(const std::string& path) {
  const std::string file = Target(path);
  const std::string note = NotePath(file);
  if (note.empty()) return false;
  const Result<std::string> noted = ReadPrivateFile(note, 65536);
  return noted && noted.Value() == file;
}

}  // namespace penwick
