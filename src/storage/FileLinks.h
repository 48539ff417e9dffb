#pragma once
// A path's folder and name, and the file a path leads to through its chain of
// symbolic links. Used by the writers, which replace the file at the end of a
// link and not the link, and by the lock, which lies beside that file. It
// opens and changes nothing.

#include <optional>
#include <string>

namespace penwick {

// "/a/b/c.pwk" → "/a/b"; a bare name → "."; "/c.pwk" → "/".
std::string FolderOf(const std::string& path);
// "/a/b/c.pwk" → "c.pwk".
std::string NameOf(const std::string& path);

struct [[nodiscard]] ResolvedPath {
  std::string Target;        // the end of the chain, which need not exist yet
  bool ViaLink = false;      // `path` itself is a link
  bool ForeignLink = false;  // a link on the way belongs to another user (not root)
};

// Whether `a` and `b` name one file: the same path, or two paths to one file
// (a link, "..", another spelling of the folder).
bool SameFile(const std::string& a, const std::string& b);

// Follows the links from `path` (at most 40); nullopt with `error` set when
// a step cannot be read or the links go round in a loop (ELOOP).
[[nodiscard]] std::optional<ResolvedPath> ResolveLinks(const std::string& path, int& error);

}  // namespace penwick
