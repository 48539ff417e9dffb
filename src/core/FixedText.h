#pragma once
// A text field of fixed capacity, counted in characters (Unicode code points),
// stored inline as UTF-8 so that a register row is trivially copyable.
// Assigning a longer text keeps its first Capacity characters; a text that is
// not valid UTF-8 is never stored (callers decode first), so every byte
// sequence held here is whole characters.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace penwick {

// Byte length of the first `maxChars` UTF-8 characters of `text` (all of it
// when it has fewer). Never splits a character.
std::size_t Utf8PrefixBytes(std::string_view text, std::size_t maxChars);
// Number of UTF-8 characters in `text`.
std::size_t Utf8Length(std::string_view text);

template <std::size_t Capacity>
class FixedText {
 public:
  static constexpr std::size_t kCapacity = Capacity;

  constexpr FixedText() = default;
  constexpr FixedText(std::string_view text) { Assign(text); }  // NOLINT: texts convert freely
  constexpr FixedText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  // Plain ASCII, the common case (amounts, dates, blanks), is copied byte for
  // byte; the first byte outside it hands the rest to the UTF-8 prefix rule.
  constexpr void Assign(std::string_view text) {
    const std::size_t limit = text.size() < Capacity ? text.size() : Capacity;
    std::size_t n = 0;
    while (n < limit && static_cast<unsigned char>(text[n]) < 0x80) {
      bytes_[n] = text[n];
      ++n;
    }
    if (n < limit) {
      n = Utf8PrefixBytes(text, Capacity);
      for (std::size_t i = 0; i < n; ++i) bytes_[i] = text[i];
    }
    size_ = static_cast<std::uint16_t>(n);
  }

  constexpr std::string_view View() const { return {bytes_.data(), size_}; }
  std::string Str() const { return std::string(View()); }
  operator std::string_view() const { return View(); }  // NOLINT
  std::size_t Length() const { return Utf8Length(View()); }
  // The first byte, or '\0' for an empty text: enough for the sign test.
  constexpr char First() const { return size_ ? bytes_[0] : '\0'; }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.View() == b.View(); }
  friend bool operator==(const FixedText& a, std::string_view b) { return a.View() == b; }

 private:
  std::array<char, Capacity * 4> bytes_{};
  std::uint16_t size_ = 0;
};

}  // namespace penwick
