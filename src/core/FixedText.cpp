#include "FixedText.h"

#include "TextEncoding.h"

namespace penwick {

// A byte that does not start a well-formed character counts as one character
// of its own, so a damaged text is measured in bounded steps (at most 4 bytes
// per character) and a prefix never outgrows a field's storage.
static std::size_t CharacterBytes(std::string_view text, std::size_t pos) {
  const std::size_t length = Utf8SequenceLength(text, pos);
  return length == 0 ? 1 : length;
}

std::size_t Utf8PrefixBytes(std::string_view text, std::size_t maxChars) {
  std::size_t pos = 0;
  for (std::size_t chars = 0; chars < maxChars && pos < text.size(); ++chars) {
    pos += CharacterBytes(text, pos);
  }
  return pos;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t chars = 0;
  for (std::size_t pos = 0; pos < text.size(); ++chars) pos += CharacterBytes(text, pos);
  return chars;
}

}  // namespace penwick
