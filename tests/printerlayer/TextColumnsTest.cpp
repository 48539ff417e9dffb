// The column rules of a printed line on their own: how many columns a text
// takes and in which cells, the padding that keeps the next field at its
// column, the isolation of fields that may read right to left, and the runs a
// line is drawn in.
#include "printerlayer/TextColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextEncoding.h"

namespace {

using printer::Isolated;
using printer::LineRuns;
using printer::PaddedToColumns;
using printer::TextCell;
using printer::TextCells;
using printer::TextColumns;

// Bytes of a register file written on Windows, as the reader gives them.
std::string FromWindows1252(const std::string& bytes) {
  // A Windows-1252 byte becomes at most three bytes of UTF-8, so the buffer cannot overflow; the
  // decoder returns the length written and the rest is cut off. The four bytes 93 78 94 80 get 12
  // bytes of room and use 3 + 1 + 3 + 3 = 10.
  std::string out(bytes.size() * 3, '\0');
  out.resize(penwick::DecodeWindows1252(bytes, out.data()));
  return out;
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Unicode's first strong isolate and pop directional isolate: text between them is ordered on its
// own and does not disturb its neighbours.
const std::string kFsi = "\u2068";
const std::string kPdi = "\u2069";

struct ColumnCase {
  const char* What;
  std::string Text;
  int Columns;
  // They add up to Columns. A 0 is a mark with no cell before it to join.
  std::vector<int> Cells;  // each cell's columns
};

TEST(TextColumns, CountsColumnsAsThePrinterDrawsThem) {
  // The literal with \xff is split before its b because a hex escape takes in every hex digit that
  // follows, and b is one.
  const ColumnCase cases[] = {
      {"ASCII", "Power 12", 8, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"a combining accent goes with its letter", "e\u0301t\u0301e\u0301", 3, {1, 1, 1}},
      {"39 accents on one letter", std::string("a").append(Repeated("\u0301", 39)), 1, {1}},
      {"an accent with nothing before it takes no column", "\u0301x", 1, {0, 1}},
      {"right-to-left mark", "ab\u200F", 2, {1, 1}},
      {"right-to-left override", "\u202E300", 3, {0, 1, 1, 1}},
      {"zero-width joiner", "a\u200Db", 2, {1, 1}},
      {"CJK takes two", "中文x", 5, {2, 2, 1}},
      {"emoji takes two", "😀!", 3, {2, 1}},
      {"a ZWJ sequence is one picture", "👩\u200D💻", 2, {2}},
      {"a tab is one blank", "a\tb", 3, {1, 1, 1}},
      {"other controls are one blank each", "\x01\x1b\x7f\u0085", 4, {1, 1, 1, 1}},
      {"a byte that is not UTF-8",
       "a\xff"
       "b",
       3,
       {1, 1, 1}},
      {"a cut sequence", "a\xc3", 2, {1, 1}},
      {"an overlong form, one blank a byte", "\xc0\xaf", 2, {1, 1}},
      {"a surrogate, one a byte", "\xed\xa0\x80", 3, {1, 1, 1}},
      {"Windows-1252 quotes and euro",
       FromWindows1252("\x93"
                       "x\x94\x80"),
       4,
       {1, 1, 1, 1}},
      {"Windows-1252's undefined bytes are controls", FromWindows1252("\x81\x9d"), 2, {1, 1}},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(TextColumns(c.Text), c.Columns);
    // The widths are compared cell by cell because a total hides wrong splits: 3 columns could be
    // {2, 1} or {1, 1, 1}.
    std::vector<int> cells;
    for (const TextCell& cell : TextCells(c.Text)) cells.push_back(cell.Columns);
    EXPECT_EQ(cells, c.Cells);
  }
}

// Each grapheme cluster that shows as an emoji is one picture of two columns.
TEST(TextColumns, EmojiClustersAreOnePictureOfTwoColumns) {
  const struct {
    const char* What;
    std::string Text;
  } emoji[] = {
      {"star", "\u2B50"},
      {"watch", "\u231A"},
      {"hourglass", "\u23F3"},
      {"pizza", "\U0001F355"},
      {"keycap", "1\uFE0F\u20E3"},
      {"keycap without the selector", "#\u20E3"},
      {"a heart made an emoji", "\u2764\uFE0F"},
      {"flag", "\U0001F1E9\U0001F1EA"},
      {"family", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"},
      {"skin tone", "\U0001F44D\U0001F3FD"},
      {"skin tone in a ZWJ sequence", "\U0001F469\U0001F3FE\u200D\U0001F4BB"},
  };
  for (const auto& e : emoji) {
    SCOPED_TRACE(e.What);
    // The x after the cluster shows where the picture ends: it must get a cell of its own, neither
    // swallowed nor counted as emoji.
    const std::vector<TextCell> cells = TextCells(e.Text + "x");
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].Text, e.Text);
    EXPECT_EQ(cells[0].Columns, 2);
    EXPECT_TRUE(cells[0].Emoji);
    EXPECT_FALSE(cells[1].Emoji);
  }
  // Two flags are two pictures; CJK, Hangul and a plain heart are no emoji.
  EXPECT_EQ(TextCells("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7").size(), 2u);
  // The same heart followed by U+FE0F is an emoji in the table above; the selector makes the
  // difference.
  for (const char* text : {"\u6771", "\uD55C", "\u2764"})
    EXPECT_FALSE(TextCells(text)[0].Emoji) << text;
}

TEST(TextColumns, CutKeepsWhatEndsWithinTheColumns) {
  // A cell that would pass the limit is dropped whole: the ZWJ picture after the a would end at
  // column 3, so a limit of 2 leaves just the a, not half the picture. A tab comes out as the
  // blank it prints as.
  const struct {
    std::string Text;
    int Columns;
    std::string Cut;
  } cases[] = {
      {"abcdef", 4, "abcd"},
      {"ab", 4, "ab"},
      {"a\u6771\u4EAC", 4, "a\u6771"},  // the second would end at column 5
      {"\u6771\u4EAC", 4, "\u6771\u4EAC"},
      {"abe\u0301", 3, "abe\u0301"},  // the accent goes with its letter
      {"a\U0001F468\u200D\U0001F469", 2, "a"},
      {"a\tb", 2, "a "},
  };
  for (const auto& c : cases) EXPECT_EQ(printer::CutToColumns(c.Text, c.Columns), c.Cut) << c.Text;
}

TEST(TextColumns, ControlsAndBadBytesPrintAsBlanksAndReplacements) {
  const std::vector<TextCell> tab = TextCells("a\tb");
  ASSERT_EQ(tab.size(), 3u);
  EXPECT_TRUE(tab[1].Blank);
  EXPECT_EQ(tab[1].Text, " ");
  EXPECT_FALSE(tab[0].Blank);
  // A bad byte takes one column like a control, but it is drawn as the replacement character, so
  // it is not Blank.
  const std::vector<TextCell> bad = TextCells("\xff");
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_EQ(bad[0].Text, "\uFFFD");
  EXPECT_FALSE(bad[0].Blank);
  // A mark after a control starts a cell of its own, drawn as nothing.
  const std::vector<TextCell> afterTab = TextCells("\t\u0301");
  ASSERT_EQ(afterTab.size(), 2u);
  EXPECT_EQ(afterTab[1].Columns, 0);
}

TEST(TextColumns, CellsKnowWhereTheyLieInTheDecodedText) {
  // In UTF-16 units, as the printer's layout counts: the emoji takes two.
  const std::vector<TextCell> cells = TextCells("a😀e\u0301b");
  ASSERT_EQ(cells.size(), 4u);
  // Begin is included and End is not, so each cell starts where the one before ended. The emoji is
  // a surrogate pair, 1 to 3; the e and its accent are two units in one cell, 3 to 5.
  const std::vector<std::pair<std::size_t, std::size_t>> spans = {{0, 1}, {1, 3}, {3, 5}, {5, 6}};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i].Begin, spans[i].first) << i;
    EXPECT_EQ(cells[i].End, spans[i].second) << i;
  }
  EXPECT_EQ(cells[2].Text, "e\u0301");
}

TEST(TextColumns, PaddingFillsColumnsNotCharacters) {
  // The blanks added are the wanted columns less those the text takes: 中 is one character of two
  // columns, so 4 needs two blanks, while a lone right-to-left mark takes none and gets both.
  // Unlike cutting, padding keeps the tab as it is.
  const struct {
    std::string Text;
    int Columns;
    std::string Padded;
  } cases[] = {
      {"abc", 5, "abc  "},
      {"abc", 2, "abc"},  // longer: left alone
      {"中", 4, "中  "},
      {"e\u0301", 3, "e\u0301  "},
      {"\u200F", 2, "\u200F  "},
      {"a\tb", 4, "a\tb "},
      {"", 3, "   "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PaddedToColumns(c.Text, c.Columns), c.Padded) << c.Text;
    EXPECT_EQ(TextColumns(PaddedToColumns(c.Text, c.Columns)),
              std::max(c.Columns, TextColumns(c.Text)))
        << c.Text;
  }
}

TEST(Isolated, LeavesPlainFieldsAsTheyAre) {
  // These come back byte for byte, even the tab and the bad byte, and an empty field gains no
  // marks.
  const std::string plain[] = {
      "Power bill",
      "Café",
      "中文",
      "😀 party",
      "a\tb",
      "bad \xff byte",
      FromWindows1252("\x93quoted\x94"),
      "",
  };
  for (const std::string& field : plain) EXPECT_EQ(Isolated(field), field);
}

TEST(Isolated, WrapsFieldsThatMayReadRightToLeft) {
  // The marks inside a field must balance, or the wrapper fails. An isolate left open would take
  // the wrapper's closing mark for itself, so it gets a second one; a stray closing mark would end
  // the wrapper early, so it is removed.
  const struct {
    const char* What;
    std::string Field;
    std::string Isolated;
  } cases[] = {
      {"Hebrew", "שלום", kFsi + "שלום" + kPdi},
      {"Arabic", "Power سلام", kFsi + "Power سلام" + kPdi},
      {"right-to-left mark", "Power\u200F", kFsi + "Power\u200F" + kPdi},
      {"override", "\u202E300.00", kFsi + "\u202E300.00" + kPdi},
      {"an isolate of its own is closed", "\u2067abc", kFsi + "\u2067abc" + kPdi + kPdi},
      {"a stray closing mark is dropped", "a\u2069b\u200F", kFsi + "ab\u200F" + kPdi},
  };
  for (const auto& c : cases) EXPECT_EQ(Isolated(c.Field), c.Isolated) << c.What;
}

TEST(LineRuns, PlaceEachFieldAtItsColumn) {
  // The isolate marks split the line into runs, and take no column nor appear in a run's text.
  // Each run starts at the sum of the widths before it: 3 for "12 ", plus 4 Hebrew letters is 7,
  // plus 1 + 2 + 1 is 11, plus 3 digits is 14.
  const std::string line = "12 " + Isolated("שלום") + " 中 " + Isolated("\u202E300") + " 5.00";
  const std::vector<printer::TextRun> runs = LineRuns(line);
  ASSERT_EQ(runs.size(), 5u);
  const struct {
    std::string Text;
    bool Isolated;
    int Column;
  } expected[] = {
      {"12 ", false, 0},       {"שלום", true, 3},    {" 中 ", false, 7},
      {"\u202E300", true, 11}, {" 5.00", false, 14},
  };
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].Text, expected[i].Text) << i;
    EXPECT_EQ(runs[i].Isolated, expected[i].Isolated) << i;
    EXPECT_EQ(runs[i].Column, expected[i].Column) << i;
  }
}

}  // namespace
