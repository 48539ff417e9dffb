/*
 * Moves a register between memory and its file. Loading opens the path, checks the file's kind and
 * size through the open descriptor, then reads, parses and stamps through that same descriptor, so
 * a path renamed over meanwhile cannot mix two files. Saving formats the register and leaves the
 * writing to WriteFileAtomically, with a callback that keeps the old content.
 */
#include "RegisterFileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "Backups.h"
#include "BoundedRead.h"
#include "PosixFile.h"
#include "core/Log.h"
#include "core/RegisterFile.h"

namespace penwick {

namespace {

constexpr const char* kTooLarge = "The file is too large to be a register: it holds over 1 MiB.";

}  // namespace

namespace {

Result<FileStamp> Load(const std::string& path, Register& reg) {
  // Without blocking: a FIFO would otherwise wait for a writer here.
  int fd;
  // Only an open interrupted by a signal is tried again; any other error ends the load.
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return Failure{SystemError("Cannot open the file", errno)};
  Descriptor file(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Failure{SystemError("Cannot open the file", errno)};
  if (S_ISDIR(info.st_mode)) return Failure{SystemError("Cannot open the file", EISDIR)};
  // A device or a FIFO could block or never end.
  if (!S_ISREG(info.st_mode)) return Failure{"Cannot open the file: it is not a regular file"};
  // Refuses by size before a byte is read. The file can still grow afterwards, so ReadRegisterFrom
  // bounds the read again.
  if (static_cast<std::size_t>(info.st_size) > kMaxRegisterFileBytes) return Failure{kTooLarge};
  return ReadRegisterFrom(fd, reg);
}

}  // namespace

Result<FileStamp> LoadRegisterFile(const std::string& path, Register& reg) {
  Result<FileStamp> read = Load(path, reg);
  Log(LogCategory::File, [&] {
    if (!read) return "read " + path + ": refused: " + read.Error();
    return "read " + path + ", " + std::to_string(read.Value().Content.size()) + " bytes, " +
           std::to_string(reg.RowCount()) + " rows";
  });
  return read;
}

Result<FileStamp> ReadRegisterFrom(int fd, Register& reg, std::size_t bufferSize) {
  std::string content;
  // Asks for one byte past the limit: a file of exactly kMaxRegisterFileBytes passes, while a
  // longer one yields one byte too many and is refused below. The clamp raises a buffer size of 0
  // to 1.
  if (const int error = ReadUpTo(fd, kMaxRegisterFileBytes + 1, content,
                                 std::clamp<std::size_t>(bufferSize, 1, kReadBufferSize));
      error != 0)
    return Failure{SystemError("Cannot read the file", error)};
  if (content.size() > kMaxRegisterFileBytes) return Failure{kTooLarge};
  if (Result<> parsed = ParseRegisterFile(content, reg); !parsed) return Failure{parsed.Error()};
  return StampOf(fd, std::move(content));
}

Result<FileStamp> SaveRegisterFile(const std::string& path, const Register& reg) {
  return SaveRegisterFile(path, reg, [&path](std::string_view old) -> Result<> {
    // Dated by when the old content was written, as every backup is.
    struct stat info {};
    // Stands as the backup's date when the stat fails.
    WallClock::time_point written = WallClock::now();
    if (::stat(path.c_str(), &info) == 0) written = WallTimeOf(info.st_mtim);
    const Result<std::string> backup = KeepBackup(path, old, written);
    if (!backup) return Failure{backup.Error()};
    return {};
  });
}

Result<FileStamp> SaveRegisterFile(const std::string& path, const Register& reg,
                                   const KeepOld& keepOld) {
  FileOps ops;
  return WriteFileAtomically(path, FormatRegisterFile(reg), ops, keepOld);
}

}  // namespace penwick
