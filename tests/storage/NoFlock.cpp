// Preloaded by tests to stand for a file system without flock(2) (some
// network and FUSE file systems): every call fails with ENOLCK.
#include <cerrno>

extern "C" int flock(int /*fd*/, int /*operation*/) {  // NOLINT(readability-identifier-naming)
  errno = ENOLCK;
  return -1;
}
