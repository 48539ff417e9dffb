#pragma once
// The columns a text takes on a fixed-pitch printout, as the printer draws
// it: every character in cells of one or two columns, left to right. A
// combining mark or a format character (the direction marks and overrides,
// the zero-width joiner) takes no column and goes with the character before
// it; a wide character (CJK, most emoji) takes two; a tab or any other
// control character prints as one blank; bytes that are not UTF-8 print as
// one replacement character each. The widths are the system's (wcwidth() in
// the C.UTF-8 locale), as a terminal counts them, but for emoji: each
// grapheme cluster that shows as an emoji (a code point with emoji
// presentation, one made so by U+FE0F, a keycap, a flag's pair of regional
// indicators, a ZWJ sequence, a skin-tone modifier) is one cell of two
// columns, drawn as one picture.
//
// A field of a line whose text may read right to left is isolated
// (Isolated): the printer lays it out in its own direction inside the
// columns it takes, so that it can never move another field.
//
// Plain C++: the lines are built and checked without a printer.

#include <string>
#include <string_view>
#include <vector>

namespace printer {

struct TextCell {
  std::string Text;       // a character and the zero-width ones after it, UTF-8
  int Columns = 1;        // 0, 1 or 2
  bool Blank = false;     // a control character: printed as a blank
  bool Emoji = false;     // a cluster that shows as an emoji, in two columns
  std::size_t Begin = 0;  // where Text starts in the decoded text, in UTF-16 units
  std::size_t End = 0;    // and where it ends
};

// The text's cells, in their order.
std::vector<TextCell> TextCells(std::string_view text);

// The columns the text takes.
int TextColumns(std::string_view text);

// The text followed by blanks up to `columns` columns in all (none when it
// takes as many or more).
std::string PaddedToColumns(std::string_view text, int columns);

// The text's cells that end within `columns` columns: a wide cell that would
// end past them is left out, with all that follows.
std::string CutToColumns(std::string_view text, int columns);

// The field as it goes into a printed line: unchanged when it holds nothing
// that reads right to left or sets a direction; else between FIRST STRONG
// ISOLATE and POP DIRECTIONAL ISOLATE, its own isolates balanced, so that
// its direction ends with it.
std::string Isolated(std::string_view field);

// A printed line in runs: plain text, drawn left to right cell by cell, and
// the isolated fields (their text without the isolating marks), each laid
// out in its own direction. `Column` is where the run starts.
struct TextRun {
  std::string Text;
  bool Isolated = false;
  int Column = 0;
};
std::vector<TextRun> LineRuns(std::string_view line);

}  // namespace printer
