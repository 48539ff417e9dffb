#pragma once
// The register file: a count line, then 200 blocks of ten lines, CR LF line
// ends, UTF-8. Reading is lenient with what an old or short file may hold
// (missing lines, odd flag texts, over-long fields, LF or CR line ends,
// Windows-1252 text) and refuses what only damage makes: a first word that is
// not a number, a negative count, a NUL or another control character in a
// line, a file too large to be a register. Saving never destroys the
// previous file: it writes a temporary file beside it, flushes it to disk and
// renames it over the old one, or, where that would lose the file's owner,
// other names or sharing, keeps a backup first and writes it in place.

#include <string>
#include <string_view>

#include "AtomicFile.h"
#include "FileStamp.h"
#include "Register.h"

namespace penwick {

// The whole file text of `reg`: 2001 lines, each ended by CR LF.
std::string FormatRegisterFile(const Register& reg);

// A register file is at most about 330 KB; anything past this is no register.
inline constexpr std::size_t kMaxRegisterFileBytes = 1u << 20;

// Reads file content into `reg`, which the caller has set to the register as
// it stands: a flag line's first character decides ("1" sets, "0" clears, the
// rest of the line is skipped), and a flag whose line starts with anything
// else, is empty or missing keeps the value it has there. InUse then follows
// the count: rows 1..RowCount are in use and no other row is. Lines end in LF
// (a CR before it belongs to the line end), or in CR alone when the content
// holds no LF at all. Each line is read as UTF-8 when it is valid UTF-8 and
// as Windows-1252 otherwise, a tab in it as a blank, and is cut at its
// field's capacity. A count above 199 reads as 199. RegisterOpen is not
// touched. Fails, leaving `reg` as it was and saying which line is wrong and
// how, when a line holds a NUL or a control character other than a tab, when
// the count is negative, and when the first word is not a number.
Result<> ParseRegisterFile(std::string_view content, Register& reg);

// Reads the file at `path` into `reg` (as ParseRegisterFile), and notes what
// it read as the result's value. Only a regular file of at most
// kMaxRegisterFileBytes is read: a FIFO or a device is refused without
// blocking on it, a larger file from its size at once, and a file that grows
// while it is read once the bound is passed. On any failure `reg` is left as
// it was.
Result<FileStamp> LoadRegisterFile(const std::string& path, Register& reg);

// Reads an open descriptor as LoadRegisterFile does, without the checks of
// the file's kind and size first, through reads of `bufferSize` bytes at
// most; a small one lets tests split lines and characters between reads.
inline constexpr std::size_t kReadBufferSize = 16384;
Result<FileStamp> ReadRegisterFrom(int fd, Register& reg, std::size_t bufferSize = kReadBufferSize);

// FormatRegisterFile + WriteFileAtomically, with a backup of the old file
// (Backups.h) where it must be written in place. The result's value notes
// what was written.
Result<FileStamp> SaveRegisterFile(const std::string& path, const Register& reg);
// The same, with `keepOld` keeping the old file where it is written in place.
Result<FileStamp> SaveRegisterFile(const std::string& path, const Register& reg,
                                   const KeepOld& keepOld);

}  // namespace penwick
