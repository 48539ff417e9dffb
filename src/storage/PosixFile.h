#pragma once
// Small helpers of the core's POSIX file calls: a descriptor that closes
// itself, an error text with the system's reason, and the making of a folder
// for this user only. Shared by the register file's reader, the file
// writers, the backups and the recovery copies; not a general file wrapper.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace penwick {

// `what`, a colon and the system's text for `error`: "Cannot open the file:
// No such file or directory".
inline std::string SystemError(std::string_view what, int error) {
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
  // Takes `fd` in place of the one held, which is closed.
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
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

// Makes `folder` and the folders above it that are missing, each for this
// user only (0700). 0, or the errno of the first that could not be made.
inline int MakePrivateFolders(const std::string& folder) {
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at != folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

}  // namespace penwick
