#pragma once
// The register file: a count line, then 200 blocks of ten lines, CR LF line
// ends, UTF-8. Reading is lenient (a damaged or short file reads without
// complaint) except for a first word that is not a number. Saving never
// destroys the previous file: it writes a temporary file beside it, flushes it
// to disk and renames it over the old one.

#include <string>
#include <string_view>

#include "AtomicFile.h"
#include "Register.h"

namespace penwick {

// The whole file text of `reg`: 2001 lines, each ended by CR LF.
std::string FormatRegisterFile(const Register& reg);

struct ReadResult {
  bool Ok = false;
  std::string Error;  // the reason, in the system's words, when !Ok
};

// Reads file content into `reg`, which the caller has set to the register as
// it stands: a flag line's first character decides ("1" sets, "0" clears, the
// rest of the line is skipped), and a flag whose line starts with anything
// else, is empty or missing keeps the value it has there. InUse then follows
// the count: rows 1..RowCount are in use and no other row is. Each line is
// read as UTF-8 when it is valid UTF-8 and as Windows-1252 otherwise; lines
// may end in CR LF or LF alone, and a CR elsewhere reads as a blank. Each
// line is cut at its field's capacity as it is read, so memory stays bounded
// whatever the length of a line or of the file. The count is kept within
// 0..199. RegisterOpen is not touched. Fails only when the first word is not
// a number; `reg` is then left as it was.
ReadResult ParseRegisterFile(std::string_view content, Register& reg);

// Reads the file at `path` into `reg` (as ParseRegisterFile) through a fixed
// buffer. Only a regular file is read: a FIFO or a device is refused without
// blocking on it. A file that cannot be opened or does not begin with a number
// leaves `reg` as it was; after a read error part-way `reg` may hold part of
// the file, so callers read into a copy.
ReadResult LoadRegisterFile(const std::string& path, Register& reg);

// Reads an open descriptor as LoadRegisterFile does, through a buffer of
// `bufferSize` bytes (1 to kReadBufferSize); a small one lets tests split
// lines and characters between reads.
inline constexpr std::size_t kReadBufferSize = 16384;
ReadResult ReadRegisterFrom(int fd, Register& reg, std::size_t bufferSize = kReadBufferSize);

// FormatRegisterFile + WriteFileAtomically.
WriteResult SaveRegisterFile(const std::string& path, const Register& reg);

}  // namespace penwick
