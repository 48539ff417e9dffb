#include "RegisterFile.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "Ascii.h"
#include "TextEncoding.h"

namespace penwick {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A field never holds a line break or another control character in the
// file: a line break would shift every later line of the register, and the
// reader takes any of them for damage. The edit fields turn them into blanks;
// this is the second guard.
void AppendLine(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += text;
  for (std::size_t i = start; i < out.size(); ++i) {
    if (static_cast<unsigned char>(out[i]) < 0x20) out[i] = ' ';
  }
  out += kLineEnd;
}

std::string_view FlagText(bool flag) {
  return flag ? "1" : "0";
}

// A row's block in the file's order: its three flags, then its seven texts,
// the memo last. The reader and the writer both go by it.
template <typename Row, typename Flag, typename Text>
void EachFieldOfBlock(Row& row, Flag&& flag, Text&& text) {
  flag(row.InUse);
  flag(row.IsDeposit);
  flag(row.Cleared);
  text(row.Number);
  text(row.Date);
  text(row.Description);
  text(row.DepositAmount);
  text(row.CheckAmount);
  text(row.Balance);
  text(row.Memo);
}

}  // namespace

std::string FormatRegisterFile(const Register& reg) {
  std::string out;
  out.reserve(2001 * 12 + kRowSlots * 80);
  AppendLine(out, std::to_string(reg.RowCount()));
  for (int i = 1; i <= kRowSlots; ++i) {
    EachFieldOfBlock(
        reg.Row(i), [&](bool flag) { AppendLine(out, FlagText(flag)); },
        [&](const auto& text) { AppendLine(out, text); });
  }
  return out;
}

namespace {

// The lines of the content in its own line ends: LF, with a CR before it
// taken as part of the line end (also at the end of a last line cut off
// after its CR), or CR alone in content that holds no LF anywhere. Past the
// last line every line reads as empty.
class Lines {
 public:
  explicit Lines(std::string_view content)
      : rest_(content), end_(content.find('\n') == std::string_view::npos ? '\r' : '\n') {}

  bool AtEnd() const { return rest_.empty(); }
  // The number (from 1) of the line Next gave last.
  int Number() const { return number_; }

  std::string_view Next() {
    if (rest_.empty()) return {};
    ++number_;
    const std::size_t at = rest_.find(end_);
    std::string_view line = rest_.substr(0, at);
    rest_ = at == std::string_view::npos ? std::string_view() : rest_.substr(at + 1);
    if (end_ == '\n' && line.ends_with('\r')) line.remove_suffix(1);
    return line;
  }

 private:
  std::string_view rest_;
  char end_;
  int number_ = 0;
};

std::string Damaged(int line, std::string_view what) {
  return "Line " + std::to_string(line) + " is damaged: " + std::string(what) + ".";
}

// What no register file holds in any of its lines, and no edit field lets in:
// a NUL or another control character but the tab (a CR that ends a line is
// its line end). The first one found, said as the reader's failure; Ok
// when there is none. One pass over the bytes, counting the lines.
Result<> FindDamage(std::string_view content) {
  const char lineEnd = content.find('\n') == std::string_view::npos ? '\r' : '\n';
  int line = 1;
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') continue;
    if (c == lineEnd) {
      ++line;
      continue;
    }
    if (c == '\r' && (i + 1 == content.size() || content[i + 1] == '\n')) continue;
    if (c == '\0') return Failure{Damaged(line, "it holds a NUL byte")};
    if (c == '\r') return Failure{Damaged(line, "it holds a carriage return within the line")};
    char code[16];
    std::snprintf(code, sizeof code, "0x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(c)));
    return Failure{Damaged(line, std::string("it holds the control character ") + code)};
  }
  return {};
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The count: the first word after any blanks and blank lines, a decimal
// integer with an optional sign, 199 at most (a huge value saturates). The
// rest of its line is skipped. Empty content has a count of 0.
Result<int> ReadCount(Lines& lines) {
  while (!lines.AtEnd()) {
    const std::string_view line = lines.Next();
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) continue;
    bool negative = false;
    if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
    bool digits = false;
    long long value = 0;
    for (; i < line.size() && IsAsciiDigit(line[i]); ++i) {
      digits = true;
      if (value <= kMaxRows) value = value * 10 + (line[i] - '0');
    }
    if (!digits || (i < line.size() && !IsBlank(line[i])))
      return Failure{"The file does not begin with the number of rows."};
    // A register is never less than empty: a negative count is a damaged
    // file, whose rows the next addition would overwrite.
    if (negative && value > 0)
      return Failure{Damaged(lines.Number(), "the number of rows is negative")};
    return static_cast<int>(std::min<long long>(value, kMaxRows));
  }
  return 0;
}

// "1" sets the flag, "0" clears it; anything else (another character, an
// empty line, the end of the file) leaves it as it was.
void ReadFlag(Lines& lines, bool& flag) {
  const std::string_view line = lines.Next();
  if (line.empty()) return;
  if (line[0] == '1') flag = true;
  if (line[0] == '0') flag = false;
}

// The line's first Capacity characters, a tab read as a blank: a line that is
// UTF-8 is taken as UTF-8, any other as Windows-1252 (one character per byte).
// Returns the line as it stood in the file.
template <std::size_t Capacity>
std::string_view ReadText(Lines& lines, FixedText<Capacity>& text) {
  const std::string_view line = lines.Next();
  const bool ascii = std::all_of(line.begin(), line.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const bool utf8 = ascii || IsValidUtf8(line);
  char kept[Capacity * 4];
  const std::size_t size = std::min(line.size(), utf8 ? sizeof kept : Capacity);
  std::replace_copy(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(size), kept, '\t',
                    ' ');
  if (utf8) {
    text = std::string_view(kept, size);
    return line;
  }
  char decoded[Capacity * 3];
  text = std::string_view(decoded, DecodeWindows1252(std::string_view(kept, size), decoded));
  return line;
}

// An amount line as read (a tab already a blank): blank, or digits (none or
// more), one point and at most two digits, between blanks; a balance may
// have a leading '-'. Anything else would be read one way by the balances
// and another by an export, so it is damage.
bool SoundAmount(std::string_view text, bool signAllowed) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && IsBlank(text[start])) ++start;
  while (end > start && IsBlank(text[end - 1])) --end;
  text = text.substr(start, end - start);
  if (text.empty()) return true;
  if (signAllowed && text.front() == '-') text.remove_prefix(1);
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || text.size() - point - 1 > 2) return false;
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return IsAsciiDigit(c); });
  };
  return digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

}  // namespace

Result<> ParseRegisterFile(std::string_view content, Register& reg) {
  if (Result<> damage = FindDamage(content); !damage) return damage;
  Lines lines(content);
  const Result<int> counted = ReadCount(lines);
  if (!counted) return Failure{counted.Error()};
  const int count = counted.Value();
  // Read into a copy: a refused file leaves the register as it was.
  Register read = reg;
  read.SetRowCount(count);
  // The block's texts in order: number, date, description, then the deposit,
  // check and balance amounts, and the memo.
  constexpr int kFirstAmountText = 3;
  constexpr int kBalanceText = 5;
  int damagedLine = 0;
  for (int i = 1; i <= kRowSlots; ++i) {
    int textIndex = 0;
    EachFieldOfBlock(
        read.Row(i), [&](bool& flag) { ReadFlag(lines, flag); },
        [&](auto& text) {
          const std::string_view line = ReadText(lines, text);
          const bool amount = textIndex >= kFirstAmountText && textIndex <= kBalanceText;
          const bool sign = textIndex == kBalanceText;
          // The line whole, and what its field keeps of it (a longer line is cut).
          if (amount && i <= count && damagedLine == 0 &&
              (!SoundAmount(line, sign) || !SoundAmount(text.View(), sign)))
            damagedLine = lines.Number();
          ++textIndex;
        });
  }
  if (damagedLine != 0) return Failure{Damaged(damagedLine, "its amount cannot be read")};
  reg = read;
  // The rows in use are 1..RowCount whatever the flag lines said: a row left
  // in use past the count would be overwritten by the next addition.
  for (int i = 1; i <= kRowSlots; ++i) reg.Row(i).InUse = i <= reg.RowCount();
  return {};
}

}  // namespace penwick
