#pragma once
// Reading a descriptor to its end, the one read loop of the core: with a
// bound, a file that is huge or keeps growing while it is read costs at most
// the bound in time and memory.

#include <cstddef>
#include <string>

namespace penwick {

// Reads from `fd`'s offset into `out` (replacing what it held) until the end
// of the file or until `out` holds `limit` bytes, `chunk` bytes (at least 1)
// per read at most. Returns 0, or the errno of the read that failed.
int ReadUpTo(int fd, std::size_t limit, std::string& out, std::size_t chunk = 65536);

// Reads from `fd`'s offset to the end of the file, with no bound: for a file
// whose whole content is wanted whatever its size (a file that is about to be
// replaced, kept as a backup), or one small by its nature (a process's status).
inline int ReadAll(int fd, std::string& out) {
  return ReadUpTo(fd, static_cast<std::size_t>(-1), out);
}

}  // namespace penwick
