#pragma once
// A short fixed-length mark of a name, for file names of bounded length that
// stand for another file whatever its own name's length (temporary files,
// backups, lock files). FNV-1a over the name's bytes: not a secret, only a
// mark that differs between names in practice.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace penwick {

inline std::uint64_t NameHash(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

// The hash as `digits` lower-case hex digits (its low bits), 1 to 16.
inline std::string NameHashText(std::string_view name, int digits = 16) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(NameHash(name)));
  return std::string(text + 16 - digits);
}

}  // namespace penwick
