#include "TextEncoding.h"

#include <array>
#include <cstdint>

namespace penwick {

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Writes the UTF-8 form of a code point below U+10000; returns its length.
std::size_t PutUtf8(char* out, std::uint32_t code) {
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  if (code < 0x800) {
    out[0] = static_cast<char>(0xC0 | (code >> 6));
    out[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (code >> 12));
  out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (code & 0x3F));
  return 3;
}

// What a lead byte above 0x7F asks of what follows: how many continuation
// bytes, and the range the first of them must lie in (overlong forms,
// surrogates and code points above U+10FFFF are refused there). Zero
// continuations: the byte cannot start a character.
struct LeadByte {
  std::size_t Continuations = 0;
  unsigned char Low = 0x80, High = 0xBF;
};

LeadByte ReadLead(unsigned char lead) {
  LeadByte rule;
  if (lead >= 0xC2 && lead <= 0xDF) {
    rule.Continuations = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    rule.Continuations = 2;
    if (lead == 0xE0) rule.Low = 0xA0;   // overlong
    if (lead == 0xED) rule.High = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    rule.Continuations = 3;
    if (lead == 0xF0) rule.Low = 0x90;   // overlong
    if (lead == 0xF4) rule.High = 0x8F;  // above U+10FFFF
  }
  return rule;
}

// Code points of the bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<std::uint16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const std::size_t left = text.size() - pos;
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  const LeadByte rule = ReadLead(lead);
  if (rule.Continuations == 0) return 0;
  const std::size_t length = rule.Continuations + 1;
  if (left < length) return 0;
  if (byte(1) < rule.Low || byte(1) > rule.High) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
  }
  return length;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::size_t DecodeWindows1252(std::string_view text, char* out) {
  std::size_t size = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const std::uint32_t code = byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
    size += PutUtf8(out + size, code);
  }
  return size;
}

}  // namespace penwick
