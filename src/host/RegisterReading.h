#pragma once
// Reading a register file in place of the window's register (Open, Restore
// Backup, a recovery copy), and the message box of a file that could not be
// read or written (a register, an import, an export).

#include <optional>
#include <string>

#include "core/Register.h"
#include "storage/FileStamp.h"

namespace penwick {

class CommandHost;

// The register in the file at `path`, read into a copy of the document's
// register (flags a damaged file leaves unread keep their values there),
// RegisterOpen set when it has rows; `stamp`, when given, gets what the file
// held. A file that cannot be read is told to the user; nothing then.
[[nodiscard]] std::optional<Register> ReadRegisterFor(CommandHost& host, const std::string& path,
                                                      FileStamp* stamp = nullptr);

// "WHAT", the path and the reason, in a box owned by the host's window,
// captioned `caption` or, without one, with the program's name.
void TellFileError(CommandHost& host, const std::string& what, const std::string& path,
                   const std::string& error, const char* caption = nullptr);

}  // namespace penwick
