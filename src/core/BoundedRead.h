#pragma once
// Reading a descriptor to its end, but never past a bound: a file that is
// huge or keeps growing while it is read costs at most the bound in time and
// memory.

#include <cstddef>
#include <string>

namespace penwick {

// Reads from `fd`'s offset into `out` (replacing what it held) until the end
// of the file or until `out` holds `limit` bytes, `chunk` bytes (at least 1)
// per read at most. Returns 0, or the errno of the read that failed.
int ReadUpTo(int fd, std::size_t limit, std::string& out, std::size_t chunk = 65536);

}  // namespace penwick
