#pragma once
// The fields of the fixed-pitch lines of the printouts.

#include <string>
#include <string_view>

#include "printerlayer/TextColumns.h"

namespace penwick {

// A stored text as it goes into a printed line: isolated when it may read
// right to left, so that it cannot move the fields after it.
inline std::string Field(std::string_view text) {
  return printer::Isolated(text);
}

// The field followed by blanks up to `columns` columns in all (none when it
// takes as many or more); columns count as they print.
inline std::string Padded(std::string_view text, std::size_t columns) {
  return printer::PaddedToColumns(Field(text), static_cast<int>(columns));
}

}  // namespace penwick
