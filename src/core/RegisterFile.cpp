#include "RegisterFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "Ascii.h"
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
  int Error() const { return error_; }

  const char* next_ = nullptr;
  const char* end_ = nullptr;

 private:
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
  char bytes[kKeep];
  std::size_t kept = 0;
  bool utf8 = true;
};

// Reads the next line without its LF or CR LF. A lone CR inside the line
// becomes a blank, as the writer writes one.
void NextLine(ByteSource& in, Line& line, Utf8Validator& validator) {
  line.kept = 0;
  validator.Reset();
  std::size_t length = 0;
  char last = '\0';
  bool carriageReturn = false;
  // Register lines are short: one pass copies, finds the line end and notes
  // what needs a second look (bytes past ASCII, CRs).
  while (in.Fill()) {
    const char* const start = in.next_;
    const char* const end = in.end_;
    const char* p = start;
    // Locals, so that the stores into the line do not make the compiler
    // reload them (a char store may alias anything).
    char* const bytes = line.bytes;
    std::size_t kept = line.kept;
    unsigned char high = 0;
    bool cr = false;
    for (; p < end && *p != '\n'; ++p) {
      const char c = *p;
      if (kept < Line::kKeep) bytes[kept++] = c;
      high |= static_cast<unsigned char>(c);
      cr |= c == '\r';
    }
    line.kept = kept;
    carriageReturn |= cr;
    const std::size_t size = static_cast<std::size_t>(p - start);
    if ((high & 0x80) || validator.InCharacter()) validator.Feed(start, size);
    if (size > 0) last = p[-1];
    length += size;
    const bool ended = p < end;
    in.next_ = ended ? p + 1 : p;
    if (ended) break;
  }
  // The CR of a CR LF line end (or of a last line cut off after it).
  if (last == '\r' && line.kept == length) --line.kept;
  if (carriageReturn) {
    for (std::size_t i = 0; i < line.kept; ++i)
      if (line.bytes[i] == '\r') line.bytes[i] = ' ';
  }
  line.utf8 = validator.Valid();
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
  if (line.kept == 0) return;
  if (line.bytes[0] == '1') flag = true;
  if (line.bytes[0] == '0') flag = false;
}

// The line's first Capacity characters: a line that is UTF-8 is taken as
// UTF-8, any other as Windows-1252 (one character per byte).
template <std::size_t Capacity>
void ReadText(ByteSource& in, Line& line, Utf8Validator& validator, FixedText<Capacity>& text) {
  NextLine(in, line, validator);
  if (line.utf8) {
    text = std::string_view(line.bytes, line.kept);
    return;
  }
  char decoded[Capacity * 3];
  const std::size_t size =
      DecodeWindows1252(std::string_view(line.bytes, std::min(line.kept, Capacity)), decoded);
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
  // Hands the descriptor over to a caller that closes it.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

}  // namespace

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

struct Resolved {
  std::string target;
  bool viaLink = false;
  bool foreignLink = false;  // a link on the way belongs to another user (not root)
};

// The file that a save must replace: `path` itself, or the end of the chain of
// symbolic links that starts there (which need not exist yet). Replacing the
// link itself would turn it into a plain file.
std::optional<Resolved> ResolveLinks(const std::string& path, int& error) {
  constexpr int kMaxLinks = 40;
  Resolved resolved{path};
  std::string& current = resolved.target;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT) return resolved;
      error = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) return resolved;
    resolved.viaLink = true;
    if (info.st_uid != ::geteuid() && info.st_uid != 0) resolved.foreignLink = true;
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

// The start of the names of this register's temporary files: of bounded
// length whatever the register's name (a name may take all of NAME_MAX), and
// the same for every save of it, so that one killed mid-way can be found.
std::string TemporaryPrefix(const std::string& name) {
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  char text[40];
  std::snprintf(text, sizeof text, ".penwick-save-%016llx-", static_cast<unsigned long long>(hash));
  return text;
}
constexpr std::string_view kTemporaryTail = "XXXXXX";

// Takes away what earlier saves of the same register left behind when they
// were killed before their rename: our own plain files of our own naming.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + kTemporaryTail.size() || !name.starts_with(prefix)) continue;
    struct stat info {};
    if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

// Whether the user may replace the file by its permissions, as editors
// decide: root too is held to a file's missing write bit for its owner.
bool Writable(const std::string& path, const struct stat& info) {
  if ((info.st_mode & S_IWUSR) == 0) return false;
  if (::geteuid() == 0) return true;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

}  // namespace

int FileOps::CreateTemporary(char* pattern) {
  return ::mkstemp(pattern);
}
int FileOps::Close(int fd) {
  return ::close(fd);
}
int FileOps::SyncFolder(int fd) {
  return ::fsync(fd);
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view content, FileOps& ops) {
  int error = 0;
  const std::optional<Resolved> resolved = ResolveLinks(path, error);
  if (!resolved) return WriteResult{false, SystemError("Cannot reach the file", error)};
  const std::string& target = resolved->target;
  if (resolved->foreignLink)
    return WriteResult{false, "Cannot replace the file: the link belongs to another user"};

  mode_t mode = NewFileMode();
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) {
    if (S_ISDIR(old.st_mode))
      return WriteResult{false, SystemError("Cannot replace the file", EISDIR)};
    if (!S_ISREG(old.st_mode))
      return WriteResult{false, "Cannot replace the file: it is not a regular file"};
    if (resolved->viaLink && old.st_uid != ::geteuid())
      return WriteResult{false,
                         "Cannot replace the file: the link leads to a file of another user"};
    if (!Writable(target, old))
      return WriteResult{false, "Cannot replace the file: it is read-only"};
    mode = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return WriteResult{false, SystemError("Cannot examine the file", errno)};
  }

  const std::string folderPath = FolderOf(target);
  const std::string prefix = TemporaryPrefix(NameOf(target));
  std::string temporary = folderPath + "/" + prefix + std::string(kTemporaryTail);
  const int fd = ops.CreateTemporary(temporary.data());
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
  if (ops.Close(file.Release()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return WriteResult{false, SystemError("Cannot close the file", code)};
  }
  if (ops.Rename(temporary.c_str(), target.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return WriteResult{false, SystemError("Cannot replace the file", code)};
  }
  RemoveStaleTemporaries(folderPath, prefix);
  // Make the rename itself durable. The new file is in place and flushed
  // whatever this gives, so a failure here does not make the save a failure.
  const int folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ops.SyncFolder(folder);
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
