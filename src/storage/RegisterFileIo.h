#pragma once
// The register file on disk. Reading refuses, besides what the text's parser
// refuses, a file too large to be a register and anything but a regular
// file. Saving never destroys the previous file: it writes a temporary file
// beside it, flushes it to disk and renames it over the old one, or, where
// that would lose the file's owner, other names or sharing, keeps a backup
// first and writes it in place.

#include <string>

#include "AtomicFile.h"
#include "FileStamp.h"
#include "core/Register.h"
#include "core/Result.h"

namespace penwick {

// Reads the file at `path` into `reg` (as ParseRegisterFile), and notes what
// it read in the result's stamp. Only a regular file of at most
// kMaxRegisterFileBytes is read: a FIFO or a device is refused without
// blocking on it, a larger file from its size at once, and a file that grows
// while it is read once the bound is passed. On any failure `reg` is left as
// it was.
[[nodiscard]] Result<FileStamp> LoadRegisterFile(const std::string& path, Register& reg);

// Reads an open descriptor as LoadRegisterFile does, without the checks of
// the file's kind and size first, through reads of `bufferSize` bytes at
// most; a small one lets tests split lines and characters between reads.
inline constexpr std::size_t kReadBufferSize = 16384;
[[nodiscard]] Result<FileStamp> ReadRegisterFrom(int fd, Register& reg,
                                                 std::size_t bufferSize = kReadBufferSize);

// FormatRegisterFile + WriteFileAtomically, with a backup of the old file
// (Backups.h) where it must be written in place. The result's stamp notes
// what was written.
[[nodiscard]] Result<FileStamp> SaveRegisterFile(const std::string& path, const Register& reg);
// The same, with `keepOld` keeping the old file where it is written in place.
[[nodiscard]] Result<FileStamp> SaveRegisterFile(const std::string& path, const Register& reg,
                                                 const KeepOld& keepOld);

}  // namespace penwick
