#pragma once
// Padding for the fixed-pitch lines of the printouts.

#include <string>
#include <string_view>

#include "core/FixedText.h"

namespace penwick {

// The text followed by blanks up to `columns` characters in all (none when it
// is as long or longer); characters, not bytes, count.
inline std::string Padded(std::string_view text, std::size_t columns) {
  std::string padded(text);
  const std::size_t length = Utf8Length(text);
  if (length < columns) padded.append(columns - length, ' ');
  return padded;
}

}  // namespace penwick
