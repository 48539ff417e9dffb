/*
 * Records a file's identity, size, times and bytes, and later tells whether a path still holds
 * that content. The check goes from cheap to costly: the size first, then identity and times, and
 * the bytes only when those do not settle it. Its answer is logged with the test that decided it.
 */
#include "FileStamp.h"

#include <fcntl.h>

#include <cstdint>

#include "BoundedRead.h"
#include "PosixFile.h"
#include "core/Log.h"

namespace penwick {
namespace {

// File systems keep times as coarse as two seconds (FAT); a write that soon
// after the stamp may leave the time as it was.
constexpr std::int64_t kTimestampDoubtNanoseconds = 2'000'000'000;

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

FileStamp StampOf(int fd, std::string content) {
  FileStamp stamp;
  struct stat info {};
  if (::fstat(fd, &info) != 0) return stamp;
  // Set only once fstat has worked; the check answers "unchanged" for a stamp without it.
  stamp.Known = true;
  stamp.Device = info.st_dev;
  stamp.Inode = info.st_ino;
  stamp.Size = info.st_size;
  stamp.Modified = info.st_mtim;
  stamp.Changed = info.st_ctim;
  ::clock_gettime(CLOCK_REALTIME, &stamp.Taken);
  stamp.Content = std::move(content);
  return stamp;
}

FileStamp StampOfFile(const std::string& path) {
  constexpr std::size_t kLimit = 1u << 20;
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat info {};
  if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  std::string content;
  // One byte past the limit is asked for, so a file of exactly 1 MiB is accepted and a longer one
  // is refused, not cut short.
  if (ReadUpTo(file.Get(), kLimit + 1, content) != 0 || content.size() > kLimit) return {};
  return StampOf(file.Get(), std::move(content));
}

void RestampTimes(int fd, FileStamp& stamp) {
  struct stat info {};
  // The inode must match, so that another file's times never end up in this stamp. Size, Content
  // and Taken stay as they were.
  if (!stamp.Known || ::fstat(fd, &info) != 0 || info.st_ino != stamp.Inode) return;
  stamp.Modified = info.st_mtim;
  stamp.Changed = info.st_ctim;
}

bool NamesStampedFile(const std::string& path, const FileStamp& stamp) {
  struct stat info {};
  // Only identity is compared: a file written over in place still matches, while one renamed over
  // it does not.
  return ::stat(path.c_str(), &info) == 0 && info.st_dev == stamp.Device &&
         info.st_ino == stamp.Inode;
}

namespace {

// ChangedSince, with what decided it for the log.
bool Changed(const std::string& path, const FileStamp& stamp, const char*& why) {
  // The reason is set ahead of each test, so the return that is taken leaves its own.
  why = "no stamp: this window read and wrote no file";
  if (!stamp.Known) return false;
  struct stat info {};
  why = "no regular file there";
  // A file that is gone counts as unchanged, as there is no other content to lose.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  why = "its size differs";
  if (static_cast<std::size_t>(info.st_size) != stamp.Content.size()) return true;
  // The change time is compared too, since a program can write and then set the modification time
  // back.
  const bool sameFile = info.st_dev == stamp.Device && info.st_ino == stamp.Inode &&
                        info.st_size == stamp.Size && SameTime(info.st_mtim, stamp.Modified) &&
                        SameTime(info.st_ctim, stamp.Changed);
  // Modified at 100.5 s and stamped at 101 s leaves 0.5 s, so the bytes are read; stamped at 103
  // s, equal times are enough. A modification time ahead of the clock gives a negative difference
  // and counts as doubt.
  const bool doubt =
      Nanoseconds(stamp.Taken) - Nanoseconds(stamp.Modified) < kTimestampDoubtNanoseconds;
  why = "the same device, inode, size and modification time";
  if (sameFile && !doubt) return false;

  why = "it cannot be read";
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  // When the content cannot be compared, the answer is "changed".
  if (file.Get() < 0) return true;
  std::string now;
  // The extra byte shows a file that has grown since the stat above.
  if (ReadUpTo(file.Get(), stamp.Content.size() + 1, now) != 0) return true;
  why = sameFile ? "its time is too recent to tell, so the bytes decided"
                 : "its place or time differ, so the bytes decided";
  return now != stamp.Content;
}

}  // namespace

bool ChangedSince(const std::string& path, const FileStamp& stamp) {
  const char* why = "";
  const bool changed = Changed(path, stamp, why);
  Log(LogCategory::File, [&] {
    return "stamp check of " + path + ": " + (changed ? "changed" : "unchanged") + " (" + why + ")";
  });
  return changed;
}

}  // namespace penwick
