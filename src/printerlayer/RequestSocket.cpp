#include "RequestSocket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace printer {
namespace {

// Whether the two numbers name one socket (a duplicate shares its inode).
bool SameSocket(int a, int b) {
  struct stat first {};
  struct stat second {};
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace

RequestSocket::~RequestSocket() {
  Release();
}

void RequestSocket::Hold(int fd) {
  const std::lock_guard lock(mutex_);
  HoldLocked(fd);
}

void RequestSocket::Follow(int fd) {
  const std::lock_guard lock(mutex_);
  if (fd < 0 || (socket_ >= 0 && SameSocket(fd, socket_))) return;
  HoldLocked(fd);
  // A blocked read on it sees the end of the answer, a blocked write a
  // broken connection (libcups ignores SIGPIPE).
  if (shut_ && socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
}

void RequestSocket::ShutDown() {
  const std::lock_guard lock(mutex_);
  shut_ = true;
  if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
}

void RequestSocket::Release() {
  const std::lock_guard lock(mutex_);
  HoldLocked(-1);
  shut_ = false;
}

void RequestSocket::HoldLocked(int fd) {
  if (socket_ >= 0) ::close(socket_);
  socket_ = fd < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

}  // namespace printer
