// Preloaded by tests to stand for a full file system under one folder: every
// write to a regular file whose path holds PENWICK_TEST_FULL_FOLDER fails with
// ENOSPC, as on a full disk.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, size_t);

bool UnderFullFolder(int fd) {
  const char* folder = std::getenv("PENWICK_TEST_FULL_FOLDER");
  if (!folder || !*folder) return false;
  char target[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t size = ::readlink(link.c_str(), target, sizeof target - 1);
  return size > 0 &&
         std::string(target, static_cast<std::size_t>(size)).find(folder) != std::string::npos;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {  // NOLINT
  static const auto kReal = reinterpret_cast<WriteFunction>(::dlsym(RTLD_NEXT, "write"));
  if (UnderFullFolder(fd)) {
    errno = ENOSPC;
    return -1;
  }
  return kReal(fd, data, size);
}
