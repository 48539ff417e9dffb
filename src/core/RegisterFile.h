#pragma once
// The register file's text: a count line, then 200 blocks of ten lines, CR LF
// line ends, UTF-8. A block's tenth line holds the row's memo, empty without
// one, so that a register without memos is written as it always was and a
// reader that skips the tenth line still reads every other field. Reading is
// lenient with what an old or short file may hold (missing lines, odd flag
// texts, over-long fields, LF or CR line ends,
// Windows-1252 text) and refuses what only damage makes: a first word that is
// not a number, a negative count, a NUL or another control character in a
// line. Both work on bytes in memory; reading and writing a path is
// RegisterFileIo's.

#include <string>
#include <string_view>

#include "Register.h"
#include "Result.h"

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
[[nodiscard]] Result<> ParseRegisterFile(std::string_view content, Register& reg);

}  // namespace penwick
