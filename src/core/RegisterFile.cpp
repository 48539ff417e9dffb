#include "RegisterFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "Ascii.h"
#include "PosixFile.h"
#include "TextEncoding.h"

namespace penwick {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A field never holds a line break in the file: one would shift every later
// line of the register. The edit fields refuse them; this is the second guard.
void AppendLine(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += text;
  for (std::size_t i = start; i < out.size(); ++i) {
    if (out[i] == '\r' || out[i] == '\n') out[i] = ' ';
  }
  out += kLineEnd;
}

std::string_view FlagText(bool flag) {
  return flag ? "1" : "0";
}

}  // namespace

std::string FormatRegisterFile(const Register& reg) {
  std::string out;
  out.reserve(2001 * 12 + kRowSlots * 80);
  AppendLine(out, std::to_string(reg.RowCount()));
  for (int i = 1; i <= kRowSlots; ++i) {
    const RegisterRow& row = reg.Row(i);
    AppendLine(out, FlagText(row.InUse));
    AppendLine(out, FlagText(row.IsDeposit));
    AppendLine(out, FlagText(row.Cleared));
    AppendLine(out, row.Number);
    AppendLine(out, row.Date);
    AppendLine(out, row.Description);
    AppendLine(out, row.DepositAmount);
    AppendLine(out, row.CheckAmount);
    AppendLine(out, row.Balance);
    AppendLine(out, "");
  }
  return out;
}

namespace {

// The bytes of the file: all of a text in memory, or a file read through one
// fixed buffer, so that reading costs the same memory whatever the file's size.
class ByteSource {
 public:
  explicit ByteSource(std::string_view all) : next_(all.data()), end_(all.data() + all.size()) {}
  ByteSource(int fd, char* buffer, std::size_t size) : fd_(fd), buffer_(buffer), size_(size) {}

  // Makes at least one byte available; false at the end or on a read error.
  bool Fill() {
    if (next_ < end_) return true;
    while (fd_ >= 0) {
      const ssize_t got = ::read(fd_, buffer_, size_);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        if (got < 0) error_ = errno;
        fd_ = -1;
        break;
      }
      next_ = buffer_;
      end_ = buffer_ + got;
      return true;
    }
    return false;
  }
  // The next byte, or -1 at the end.
  int Peek() { return Fill() ? static_cast<unsigned char>(*next_) : -1; }
  void Skip() { ++next_; }
  // The bytes read but not yet taken, and taking the first `count` of them.
  std::string_view Buffered() const { return {next_, static_cast<std::size_t>(end_ - next_)}; }
  void Consume(std::size_t count) { next_ += count; }
  int Error() const { return error_; }

 private:
  const char* next_ = nullptr;
  const char* end_ = nullptr;
  int fd_ = -1;
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  int error_ = 0;
};

// One line as the reader keeps it: its first bytes, enough for the widest
// field in either encoding, and whether the whole line is UTF-8. The rest of
// an over-long line is looked at once and dropped.
struct Line {
  static constexpr std::size_t kKeep = decltype(RegisterRow::Description)::kCapacity * 4;
  char Bytes[kKeep];
  std::size_t Kept = 0;
  bool Utf8 = true;
};

// Reads the next line without its LF or CR LF. A lone CR inside the line
// becomes a blank, as the writer writes one.
void NextLine(ByteSource& in, Line& line, Utf8Validator& validator) {
  line.Kept = 0;
  validator.Reset();
  std::size_t length = 0;
  char last = '\0';
  bool carriageReturn = false;
  // Register lines are short: one pass copies, finds the line end and notes
  // what needs a second look (bytes past ASCII, CRs).
  while (in.Fill()) {
    const std::string_view buffered = in.Buffered();
    const char* const start = buffered.data();
    const char* const end = start + buffered.size();
    const char* p = start;
    // Locals, so that the stores into the line do not make the compiler
    // reload them (a char store may alias anything).
    char* const bytes = line.Bytes;
    std::size_t kept = line.Kept;
    unsigned char high = 0;
    bool cr = false;
    for (; p < end && *p != '\n'; ++p) {
      const char c = *p;
      if (kept < Line::kKeep) bytes[kept++] = c;
      high |= static_cast<unsigned char>(c);
      cr |= c == '\r';
    }
    line.Kept = kept;
    carriageReturn |= cr;
    const std::size_t size = static_cast<std::size_t>(p - start);
    if ((high & 0x80) || validator.InCharacter()) validator.Feed(start, size);
    if (size > 0) last = p[-1];
    length += size;
    const bool ended = p < end;
    in.Consume(ended ? size + 1 : size);
    if (ended) break;
  }
  // The CR of a CR LF line end (or of a last line cut off after it).
  if (last == '\r' && line.Kept == length) --line.Kept;
  if (carriageReturn) {
    for (std::size_t i = 0; i < line.Kept; ++i)
      if (line.Bytes[i] == '\r') line.Bytes[i] = ' ';
  }
  line.Utf8 = validator.Valid();
}

bool IsBlank(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

enum class CountWord { Number, Missing, NotANumber };

// The count: the first word after any blanks and line ends, a decimal integer
// with an optional sign, taken within 0..199 (a huge value saturates). The
// source is left at the line after the one that holds it.
CountWord ReadCount(ByteSource& in, Line& line, Utf8Validator& validator, int& count) {
  while (IsBlank(in.Peek())) in.Skip();
  if (in.Peek() < 0) {
    count = 0;
    return CountWord::Missing;
  }
  bool negative = false;
  if (in.Peek() == '+' || in.Peek() == '-') {
    negative = in.Peek() == '-';
    in.Skip();
  }
  bool digits = false;
  long long value = 0;
  for (int c; IsAsciiDigit(c = in.Peek()); in.Skip()) {
    digits = true;
    if (value <= kMaxRows) value = value * 10 + (c - '0');
  }
  const int after = in.Peek();
  if (!digits || (after >= 0 && !IsBlank(after))) return CountWord::NotANumber;
  count = negative ? 0 : static_cast<int>(value > kMaxRows ? kMaxRows : value);
  NextLine(in, line, validator);  // the rest of the count's line
  return CountWord::Number;
}

// "1" sets the flag, "0" clears it; anything else (another character, an
// empty line, the end of the file) leaves it as it was.
void ReadFlag(ByteSource& in, Line& line, Utf8Validator& validator, bool& flag) {
  NextLine(in, line, validator);
  if (line.Kept == 0) return;
  if (line.Bytes[0] == '1') flag = true;
  if (line.Bytes[0] == '0') flag = false;
}

// The line's first Capacity characters: a line that is UTF-8 is taken as
// UTF-8, any other as Windows-1252 (one character per byte).
template <std::size_t Capacity>
void ReadText(ByteSource& in, Line& line, Utf8Validator& validator, FixedText<Capacity>& text) {
  NextLine(in, line, validator);
  if (line.Utf8) {
    text = std::string_view(line.Bytes, line.Kept);
    return;
  }
  char decoded[Capacity * 3];
  const std::size_t size =
      DecodeWindows1252(std::string_view(line.Bytes, std::min(line.Kept, Capacity)), decoded);
  text = std::string_view(decoded, size);
}

ReadResult ParseFrom(ByteSource& in, Register& reg) {
  Line line;
  Utf8Validator validator;
  int count = 0;
  if (ReadCount(in, line, validator, count) == CountWord::NotANumber) {
    return ReadResult{false, "The file does not begin with the number of rows."};
  }
  reg.SetRowCount(count);
  for (int i = 1; i <= kRowSlots; ++i) {
    RegisterRow& row = reg.Row(i);
    ReadFlag(in, line, validator, row.InUse);
    ReadFlag(in, line, validator, row.IsDeposit);
    ReadFlag(in, line, validator, row.Cleared);
    ReadText(in, line, validator, row.Number);
    ReadText(in, line, validator, row.Date);
    ReadText(in, line, validator, row.Description);
    ReadText(in, line, validator, row.DepositAmount);
    ReadText(in, line, validator, row.CheckAmount);
    ReadText(in, line, validator, row.Balance);
    NextLine(in, line, validator);
  }
  // The rows in use are 1..RowCount whatever the flag lines said: a row left
  // in use past the count would be overwritten by the next addition.
  for (int i = 1; i <= kRowSlots; ++i) reg.Row(i).InUse = i <= reg.RowCount();
  return ReadResult{true, {}};
}

}  // namespace

ReadResult ParseRegisterFile(std::string_view content, Register& reg) {
  ByteSource in(content);
  return ParseFrom(in, reg);
}

ReadResult LoadRegisterFile(const std::string& path, Register& reg) {
  // Without blocking: a FIFO would otherwise wait for a writer here.
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return ReadResult{false, SystemError("Cannot open the file", errno)};
  Descriptor file(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) return ReadResult{false, SystemError("Cannot open the file", errno)};
  if (S_ISDIR(info.st_mode)) return ReadResult{false, SystemError("Cannot open the file", EISDIR)};
  // A device or a FIFO could block or never end.
  if (!S_ISREG(info.st_mode))
    return ReadResult{false, "Cannot open the file: it is not a regular file"};
  return ReadRegisterFrom(fd, reg);
}

ReadResult ReadRegisterFrom(int fd, Register& reg, std::size_t bufferSize) {
  char buffer[kReadBufferSize];
  ByteSource in(fd, buffer, std::clamp<std::size_t>(bufferSize, 1, sizeof buffer));
  ReadResult result = ParseFrom(in, reg);
  if (in.Error() != 0) return ReadResult{false, SystemError("Cannot read the file", in.Error())};
  return result;
}

WriteResult SaveRegisterFile(const std::string& path, const Register& reg) {
  return WriteFileAtomically(path, FormatRegisterFile(reg));
}

}  // namespace penwick
