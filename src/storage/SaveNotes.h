#pragma once
// The note of a save written in place while it is in progress: a file that is
// written over its old content can be cut off part-way (a kill, a power cut)
// and then holds the new rows and the old file's tail. Before the first byte
// is written a note naming the file goes to the state folder, flushed; it is
// removed once the write and its flush are done, or when a later save has
// replaced the file whole. A note found at the next open means the save was
// cut off; the register's newest backup holds the last whole register.

#include <string>

#include "core/Result.h"

namespace penwick {

// Notes that the file at `file` (at the end of its links) is being written in place.
[[nodiscard]] Result<> NoteSaveInProgress(const std::string& file);
// The save of `file` is whole on disk: its note goes.
void EndSaveNote(const std::string& file);
// Whether a save of the file `path` leads to was cut off.
bool SaveWasCutOff(const std::string& path);

}  // namespace penwick
