#pragma once
// What a window knows of the file it last read or wrote: where the file is
// on disk (device and inode), its size, modification time and inode change
// time to the nanosecond, when that was noted, and the bytes it held. A later save asks
// ChangedSince whether another program or window has changed the file since,
// so that it is not silently replaced. It locks nothing.

#include <sys/stat.h>
#include <time.h>

#include <string>

namespace penwick {

struct FileStamp {
  bool Known = false;  // false: no file was read or written
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};
  timespec Changed{};   // the inode's change time: no program can set it back
  timespec Taken{};     // when the stamp was taken, by the wall clock
  std::string Content;  // what the file held
};

// The stamp of the open file `fd`, which holds `content`; not Known when the
// file cannot be examined.
FileStamp StampOf(int fd, std::string content);
// The stamp of the file at `path` as it is now (a regular file of at most
// 1 MiB, read without blocking); not Known when there is none to be read.
FileStamp StampOfFile(const std::string& path);
// Notes again the times of `fd`, the stamped file, after a step of this
// process's own that changes them (the rename that puts it in place).
void RestampTimes(int fd, FileStamp& stamp);

// Whether `path` names the file `stamp` was taken of (the same device and
// inode), by this name or another.
bool NamesStampedFile(const std::string& path, const FileStamp& stamp);

// Whether the file at `path` now differs from the one `stamp` recorded. It
// has not when its device, inode, size, modification time and change time are
// the same and the time is old enough to tell (a write within the file system's
// timestamp granularity of the stamp would keep it); in doubt, and when only
// its place or time differ, the content decides, so a file written again with
// the same bytes has not changed. No file at `path`, or anything but a
// regular file, is no change: nothing there can be lost, and the save says
// what is wrong. A file that can no longer be read counts as changed.
[[nodiscard]] bool ChangedSince(const std::string& path, const FileStamp& stamp);

}  // namespace penwick
