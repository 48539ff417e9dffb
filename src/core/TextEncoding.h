#pragma once
// UTF-8 checks and the Windows-1252 decoding of register files written on the
// old desktop.

#include <cstddef>
#include <string_view>

namespace penwick {

// Byte length of the well-formed UTF-8 character that starts at `pos` (1 to
// 4), or 0 when the bytes there are not one (a stray continuation byte, an
// overlong form, a surrogate, a truncated sequence). `pos` < text.size().
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos);

// True when every byte of `text` belongs to a well-formed UTF-8 character.
bool IsValidUtf8(std::string_view text);

// `text` read as Windows-1252, written as UTF-8 into `out`, which has room
// for 3 bytes per byte of `text`; returns the number of bytes written. The
// five bytes that code page leaves undefined become the control characters
// of the same number.
std::size_t DecodeWindows1252(std::string_view text, char* out);

}  // namespace penwick
