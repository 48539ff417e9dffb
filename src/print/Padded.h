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

// The field in `columns` columns as they print: cut where a character would
// end past them (a wide one that does not fit leaves its column blank), and
// followed by blanks up to them, so that the next field stands at its column.
inline std::string Padded(std::string_view text, std::size_t columns) {
  const int room = static_cast<int>(columns);
  return printer::PaddedToColumns(Field(printer::CutToColumns(text, room)), room);
}

// The columns a description prints in, in the register and in the report
// alike: 40 characters and a blank. A wider one (wide characters count two)
// is cut there.
inline constexpr int kDescriptionColumns = 41;

// The description cut at its columns and padded to the field's `columns`.
inline std::string PaddedDescription(std::string_view text, std::size_t columns) {
  return Padded(printer::CutToColumns(text, kDescriptionColumns), columns);
}

}  // namespace penwick
