/*
 * Grows the string by one chunk per read and cuts it back to what the read gave, so `out` holds
 * just the bytes read, even after an error.
 */
#include "BoundedRead.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace penwick {

int ReadUpTo(int fd, std::size_t limit, std::string& out, std::size_t chunk) {
  out.clear();
  chunk = std::max<std::size_t>(chunk, 1);
  while (out.size() < limit) {
    const std::size_t had = out.size();
    // With a limit of 10 and a chunk of 4, full reads ask for 4, 4 and 2 bytes.
    const std::size_t want = std::min(chunk, limit - had);
    out.resize(had + want);
    const ssize_t got = ::read(fd, out.data() + had, want);
    if (got < 0 && errno == EINTR) {
      out.resize(had);
      continue;
    }
    if (got <= 0) {
      const int error = got < 0 ? errno : 0;
      out.resize(had);
      return error;
    }
    out.resize(had + static_cast<std::size_t>(got));
  }
  return 0;
}

}  // namespace penwick
