#include "TextColumns.h"

#include <locale.h>
#include <clocale>
#include <cwchar>

namespace printer {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopIsolate = 0x2069;

bool IsIsolateStart(char32_t c) {
  return c >= 0x2066 && c <= 0x2068;
}

// One code point from `text` at `at`, which moves past it; a byte that does
// not begin a well-formed sequence is one replacement character.
char32_t Decode(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  int length = 0;
  char32_t c = 0;
  if (first < 0x80) {
    ++at;
    return first;
  }
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    c = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    c = first & 0x0F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    c = first & 0x07;
  } else {
    ++at;
    return kReplacement;
  }
  if (at + length > text.size()) {
    ++at;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return kReplacement;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and what lies past the last code point.
  const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
  if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    ++at;
    return kReplacement;
  }
  at += length;
  return c;
}

void Encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The system's width in the C.UTF-8 locale, whatever the program's own
// locale is; -1 where it has none.
int SystemWidth(char32_t c) {
  static const locale_t kUtf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (!kUtf8) return c < 0x80 ? 1 : -1;
  const locale_t before = ::uselocale(kUtf8);
  const int width = ::wcwidth(static_cast<wchar_t>(c));
  ::uselocale(before);
  return width;
}

// Characters that read right to left, or that set a direction: the
// right-to-left scripts' blocks, their presentation forms, and the marks,
// embeddings, overrides and isolates.
bool MayChangeDirection(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
         (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

std::size_t Utf16Length(char32_t c) {
  return c >= 0x10000 ? 2 : 1;
}

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kEmojiPresentation = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

bool IsRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool IsSkinTone(char32_t c) {
  return c >= 0x1F3FB && c <= 0x1F3FF;
}

// The symbol and pictograph blocks where a wide character is an emoji shown
// as such by default (its East Asian width is wide because it has emoji
// presentation); CJK lies outside them.
bool InEmojiBlocks(char32_t c) {
  return (c >= 0x2300 && c <= 0x2BFF) || (c >= 0x1F000 && c <= 0x1FAFF);
}

// What a cluster's code points make of it: whether it shows as an emoji.
struct Cluster {
  char32_t First = 0;
  char32_t Last = 0;
  int Points = 0;
  bool Emoji = false;
};

// Whether `c` goes on the cluster `cluster` ends with, beyond the marks of
// no width: after a joiner, a skin tone after an emoji, a flag's second half.
bool Continues(const Cluster& cluster, char32_t c) {
  if (cluster.Points == 0) return false;
  if (cluster.Last == kZeroWidthJoiner && cluster.Emoji) return true;
  if (IsSkinTone(c) && cluster.Emoji) return true;
  return IsRegionalIndicator(c) && IsRegionalIndicator(cluster.First) && cluster.Points == 1;
}

}  // namespace

std::vector<TextCell> TextCells(std::string_view text) {
  std::vector<TextCell> cells;
  Cluster cluster;  // of the last cell
  std::size_t unit = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = Decode(text, at);
    const std::size_t begin = unit;
    unit += Utf16Length(c);
    if (IsControl(c)) {
      cells.push_back({" ", 1, true, false, begin, unit});
      cluster = {};
      continue;
    }
    int width = SystemWidth(c);
    if (width < 0) width = 1;
    const bool joins =
        !cells.empty() && !cells.back().Blank && (width == 0 || Continues(cluster, c));
    if (joins) {
      TextCell& cell = cells.back();
      Encode(c, cell.Text);
      cell.End = unit;
      ++cluster.Points;
      cluster.Last = c;
      // What makes a cluster an emoji: U+FE0F, a keycap, a flag's pair.
      if (c == kEmojiPresentation || c == kKeycap || IsRegionalIndicator(c)) cluster.Emoji = true;
      if (cluster.Emoji) {
        cell.Columns = 2;
        cell.Emoji = true;
      }
      continue;
    }
    TextCell cell;
    Encode(c, cell.Text);
    cell.Columns = width;
    cell.Begin = begin;
    cell.End = unit;
    cluster = {c, c, 1, width == 2 && InEmojiBlocks(c)};
    cell.Emoji = cluster.Emoji;
    cells.push_back(std::move(cell));
  }
  return cells;
}

int TextColumns(std::string_view text) {
  int columns = 0;
  for (const TextCell& cell : TextCells(text)) columns += cell.Columns;
  return columns;
}

std::string PaddedToColumns(std::string_view text, int columns) {
  std::string padded(text);
  const int taken = TextColumns(text);
  // The shortfall is in columns, not bytes: one wide character of three bytes, padded to 5, gets
  // three blanks.
  if (taken < columns) padded.append(static_cast<std::size_t>(columns - taken), ' ');
  return padded;
}

std::string CutToColumns(std::string_view text, int columns) {
  std::string cut;
  int taken = 0;
  for (const TextCell& cell : TextCells(text)) {
    if (taken + cell.Columns > columns) break;
    taken += cell.Columns;
    cut += cell.Text;
  }
  return cut;
}

std::string Isolated(std::string_view field) {
  bool directional = false;
  for (std::size_t at = 0; at < field.size() && !directional;)
    directional = MayChangeDirection(Decode(field, at));
  if (!directional) return std::string(field);
  std::string out;
  Encode(kFirstStrongIsolate, out);
  int open = 0;
  for (std::size_t at = 0; at < field.size();) {
    const std::size_t from = at;
    const char32_t c = Decode(field, at);
    if (IsIsolateStart(c)) ++open;
    // A closing mark of no isolate of the field's own would end ours.
    if (c == kPopIsolate && open == 0) continue;
    if (c == kPopIsolate) --open;
    out.append(field.substr(from, at - from));
  }
  for (; open > 0; --open) Encode(kPopIsolate, out);
  Encode(kPopIsolate, out);
  return out;
}

std::vector<TextRun> LineRuns(std::string_view line) {
  std::vector<TextRun> runs;
  int column = 0;
  int depth = 0;
  std::size_t start = 0;
  const auto close = [&](std::size_t end, bool isolated) {
    if (end > start) {
      TextRun run{std::string(line.substr(start, end - start)), isolated, column};
      column += TextColumns(run.Text);
      runs.push_back(std::move(run));
    }
  };
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t from = at;
    const char32_t c = Decode(line, at);
    if (IsIsolateStart(c) && depth++ == 0) {
      close(from, false);
      start = at;
    } else if (c == kPopIsolate && depth > 0 && --depth == 0) {
      close(from, true);
      start = at;
    }
  }
  close(line.size(), depth > 0);
  return runs;
}

}  // namespace printer
