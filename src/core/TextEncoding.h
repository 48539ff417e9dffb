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

// Checks UTF-8 that arrives in pieces (a line read through a fixed buffer):
// a character may be split between two pieces.
class Utf8Validator {
 public:
  void Feed(const char* data, std::size_t size);
  // True when everything fed so far is well-formed and no character is left open.
  bool Valid() const { return !failed_ && needed_ == 0; }
  // True while a character is open: the next piece must be fed even when it
  // is all ASCII, since an ASCII byte then breaks the character.
  bool InCharacter() const { return needed_ != 0; }
  void Reset() { *this = Utf8Validator{}; }

 private:
  bool failed_ = false;
  unsigned char needed_ = 0;  // continuation bytes still to come
  unsigned char low_ = 0x80;  // allowed range of the next continuation byte
  unsigned char high_ = 0xBF;
};

}  // namespace penwick
