#include "InPlaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "BoundedRead.h"
#include "PosixFile.h"
#include "SaveNotes.h"

namespace penwick {
namespace {

// `content` from the start of the file, and the file cut to its length; 0 or
// the error.
int WriteFromStart(int fd, std::string_view content, FileOps& ops) {
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  if (const int error = WriteAll(fd, content, ops); error != 0) return error;
  if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0) return errno;
  return 0;
}

// Puts the old content back after a failed write; whether that worked.
bool Restore(int fd, std::string_view old) {
  FileOps plain;
  return WriteFromStart(fd, old, plain) == 0 && ::fsync(fd) == 0;
}

}  // namespace

Result<FileStamp> WriteInPlace(const std::string& file, std::string_view content,
                               const KeepOld& keepOld, FileOps& ops) {
  Descriptor fd(::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK));
  if (fd.Get() < 0) return Failure{SystemError("Cannot open the file to write it", errno)};
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return Failure{SystemError("Cannot examine the file", errno)};
  if (!S_ISREG(info.st_mode)) return Failure{"Cannot replace the file: it is not a regular file"};

  std::string old;
  if (const int error = ReadUpTo(fd.Get(), kMaxInPlaceBytes + 1, old); error != 0)
    return Failure{SystemError("Cannot read the old file to keep a copy", error)};
  if (old.size() > kMaxInPlaceBytes)
    return Failure{"Cannot replace the file: it is too large to keep a copy of it"};
  if (Result<> kept = keepOld(old); !kept) return Failure{kept.Error()};

  if (content.size() > old.size() &&
      ::fallocate(fd.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(content.size())) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS)
    return Failure{SystemError("Cannot write the file", errno)};

  // From here until the flush the file may be cut off part-way: noted, so
  // the next open tells it rather than reading a mix.
  if (Result<> noted = NoteSaveInProgress(file); !noted) return Failure{noted.Error()};
  int error = WriteFromStart(fd.Get(), content, ops);
  std::string_view what = "Cannot write the file";
  if (error == 0 && ops.Sync(fd.Get()) != 0) {
    error = errno;
    what = "Cannot flush the file to disk";
  }
  if (error != 0) {
    std::string text = SystemError(what, error);
    if (Restore(fd.Get(), old))
      EndSaveNote(file);
    else
      text += "; its old content is kept as a backup";
    return Failure{text};
  }
  EndSaveNote(file);
  FileStamp stamp = StampOf(fd.Get(), std::string(content));
  if (ops.Close(fd.Release()) != 0) return Failure{SystemError("Cannot close the file", errno)};
  return stamp;
}

}  // namespace penwick
