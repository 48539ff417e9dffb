#include "RegisterFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "TextEncoding.h"

namespace penwick {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(std::string& out, std::string_view text) {
  out += text;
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

// Hands out the lines of the content one by one; past the end there are none.
class LineReader {
 public:
  explicit LineReader(std::string_view content) : content_(content) {}

  // The next line without its LF or CR LF, or nothing at the end of the content.
  std::optional<std::string_view> Next() {
    if (pos_ >= content_.size()) return std::nullopt;
    const std::size_t end = content_.find('\n', pos_);
    std::string_view line = content_.substr(pos_, end == std::string_view::npos ? end : end - pos_);
    pos_ = end == std::string_view::npos ? content_.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  void SkipTo(std::size_t pos) { pos_ = pos; }

 private:
  std::string_view content_;
  std::size_t pos_ = 0;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

enum class CountWord { Number, Missing, NotANumber };

// The count: the first word after any blanks and line ends, a decimal integer
// with an optional sign, taken within 0..199 (a huge value saturates). The
// reader is left at the line after the one that holds it.
CountWord ReadCount(std::string_view content, LineReader& lines, int& count) {
  std::size_t pos = 0;
  while (pos < content.size() && IsBlank(content[pos])) ++pos;
  if (pos == content.size()) {
    count = 0;
    lines.SkipTo(pos);
    return CountWord::Missing;
  }
  bool negative = false;
  if (content[pos] == '+' || content[pos] == '-') negative = content[pos++] == '-';
  const std::size_t digitsStart = pos;
  long long value = 0;
  for (; pos < content.size() && content[pos] >= '0' && content[pos] <= '9'; ++pos) {
    if (value <= kMaxRows) value = value * 10 + (content[pos] - '0');
  }
  if (pos == digitsStart || (pos < content.size() && !IsBlank(content[pos]))) {
    return CountWord::NotANumber;
  }
  count = negative ? 0 : static_cast<int>(value > kMaxRows ? kMaxRows : value);
  lines.SkipTo(pos);
  lines.Next();  // the rest of the count's line
  return CountWord::Number;
}

// "1" sets the flag, "0" clears it; anything else (another character, an
// empty line, the end of the file) leaves it as it was.
void ReadFlag(LineReader& lines, bool& flag) {
  const std::optional<std::string_view> line = lines.Next();
  if (!line || line->empty()) return;
  if ((*line)[0] == '1') flag = true;
  if ((*line)[0] == '0') flag = false;
}

// FixedText keeps the first Capacity characters of an over-long line.
template <std::size_t Capacity>
void ReadText(LineReader& lines, FixedText<Capacity>& text) {
  text = lines.Next().value_or(std::string_view{});
}

}  // namespace

ReadResult ParseRegisterFile(std::string_view content, Register& reg) {
  std::string decoded;
  if (!IsValidUtf8(content)) {
    decoded = DecodeWindows1252(content);
    content = decoded;
  }
  LineReader lines(content);
  int count = 0;
  if (ReadCount(content, lines, count) == CountWord::NotANumber) {
    return ReadResult{false, "The file does not begin with the number of rows."};
  }
  reg.SetRowCount(count);
  for (int i = 1; i <= kRowSlots; ++i) {
    RegisterRow& row = reg.Row(i);
    ReadFlag(lines, row.InUse);
    ReadFlag(lines, row.IsDeposit);
    ReadFlag(lines, row.Cleared);
    ReadText(lines, row.Number);
    ReadText(lines, row.Date);
    ReadText(lines, row.Description);
    ReadText(lines, row.DepositAmount);
    ReadText(lines, row.CheckAmount);
    ReadText(lines, row.Balance);
    lines.Next();
  }
  return ReadResult{true, {}};
}

namespace {

std::string SystemError(std::string_view what, int error) {
  std::string text(what);
  text += ": ";
  text += std::strerror(error);
  return text;
}

// Closes the descriptor when it goes out of scope, keeping errno intact.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) {
      const int saved = errno;
      ::close(fd_);
      errno = saved;
    }
  }
  int Get() const { return fd_; }
  // Closes now and reports the result of close(2).
  int Close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

}  // namespace

ReadResult LoadRegisterFile(const std::string& path, Register& reg) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return ReadResult{false, SystemError("Cannot open the file", errno)};
  Descriptor file(fd);
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return ReadResult{false, SystemError("Cannot read the file", errno)};
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return ParseRegisterFile(content, reg);
}

long FileOps::Write(int fd, const char* data, unsigned long size) {
  return ::write(fd, data, size);
}
int FileOps::Sync(int fd) {
  return ::fsync(fd);
}
int FileOps::Rename(const char* from, const char* to) {
  return ::rename(from, to);
}

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that a save must replace: `path` itself, or the end of the chain of
// symbolic links that starts there (which need not exist yet). Replacing the
// link itself would turn it into a plain file.
std::optional<std::string> ResolveLinks(const std::string& path, int& error) {
  constexpr int kMaxLinks = 40;
  std::string current = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT) return current;
      error = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) return current;
    std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0) {
      error = errno;
      return std::nullopt;
    }
    std::string next(target.data(), static_cast<std::size_t>(length));
    if (next.empty() || next[0] != '/') next = FolderOf(current) + "/" + next;
    current = std::move(next);
  }
  error = ELOOP;
  return std::nullopt;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

WriteResult WriteFileAtomically(const std::string& path, std::string_view content, FileOps& ops) {
  int error = 0;
  const std::optional<std::string> resolved = ResolveLinks(path, error);
  if (!resolved) return WriteResult{false, SystemError("Cannot reach the file", error)};
  const std::string& target = *resolved;

  mode_t mode = NewFileMode();
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) {
    if (S_ISDIR(old.st_mode))
      return WriteResult{false, SystemError("Cannot replace the file", EISDIR)};
    if (!S_ISREG(old.st_mode))
      return WriteResult{false, "Cannot replace the file: it is not a regular file"};
    mode = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return WriteResult{false, SystemError("Cannot examine the file", errno)};
  }

  std::string temporary = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0)
    return WriteResult{false, SystemError("Cannot create a temporary file in the folder", errno)};
  Descriptor file(fd);
  // Every failure from here on leaves the old file alone and takes the temporary one away.
  const auto fail = [&](std::string_view what, int code) {
    file.Close();
    ::unlink(temporary.c_str());
    return WriteResult{false, SystemError(what, code)};
  };

  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const long written = ops.Write(file.Get(), data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail("Cannot write the file", errno);
    }
    if (written == 0) return fail("Cannot write the file", EIO);
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  // Keep the owner and group where allowed (only root may give a file away);
  // before fchmod, since a change of owner clears the set-id bits.
  if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
    [[maybe_unused]] const int ignored = ::fchown(file.Get(), old.st_uid, old.st_gid);
  }
  if (::fchmod(file.Get(), mode) != 0) return fail("Cannot set the file's permissions", errno);
  if (ops.Sync(file.Get()) != 0) return fail("Cannot flush the file to disk", errno);
  if (file.Close() != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return WriteResult{false, SystemError("Cannot close the file", code)};
  }
  if (ops.Rename(temporary.c_str(), target.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return WriteResult{false, SystemError("Cannot replace the file", code)};
  }
  // Make the rename itself durable; the new file is in place whatever this gives.
  const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return WriteResult{true, {}};
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view content) {
  FileOps ops;
  return WriteFileAtomically(path, content, ops);
}

WriteResult SaveRegisterFile(const std::string& path, const Register& reg) {
  return WriteFileAtomically(path, FormatRegisterFile(reg));
}

}  // namespace penwick
