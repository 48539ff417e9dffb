/*
 * Splits paths at their last slash, compares paths by the file they reach, and walks a chain of
 * symbolic links one hop at a time, so that the owner of each link can be looked at on the way.
 */
#include "FileLinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace penwick {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error)) return true;
  // Also reached when a file does not exist, where only the spelling can be compared.
  return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<ResolvedPath> ResolveLinks(const std::string& path, int& error) {
  constexpr int kMaxLinks = 40;
  ResolvedPath resolved{path};
  std::string& current = resolved.Target;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      // A missing end is a success: a link may lead to a file still to be made.
      if (errno == ENOENT) return resolved;
      error = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) return resolved;
    resolved.ViaLink = true;
    if (info.st_uid != ::geteuid() && info.st_uid != 0) resolved.ForeignLink = true;
    // A link whose size is given as 0, as in /proc, gets a buffer of 256 bytes.
    std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0) {
      error = errno;
      return std::nullopt;
    }
    std::string next(target.data(), static_cast<std::size_t>(length));
    // A relative target counts from the link's own folder: "/a/l" pointing to "../b/r" becomes
    // "/a/../b/r".
    if (next.empty() || next[0] != '/') next = FolderOf(current).append("/").append(next);
    current = std::move(next);
  }
  error = ELOOP;
  return std::nullopt;
}

}  // namespace penwick
