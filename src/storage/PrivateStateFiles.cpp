/*
 * Reads and replaces small per-user files by path. Reading treats a missing file as empty text.
 * Writing makes the folder, fills a new file beside the target and renames it over the target only
 * after the flush and close succeed, so a failure before then leaves the old file in place.
 */
#include "PrivateStateFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "BoundedRead.h"
#include "PosixFile.h"

namespace penwick {
namespace {

constexpr std::size_t kLargestFile = std::size_t{4} << 20;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

std::string ConfigFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/penwick";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/penwick";
  return {};
}

Result<std::string> ReadPrivateFile(const std::string& path) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (fd.Get() < 0) {
    // Before the first write there is no file, which is no error; the caller sees the same empty
    // text as for an empty file.
    if (errno == ENOENT) return std::string();
    return Failure{SystemError("Cannot open " + path, errno)};
  }
  std::string text;
  if (const int error = ReadUpTo(fd.Get(), kLargestFile, text); error != 0)
    return Failure{SystemError("Cannot read " + path, error)};
  return text;
}

Result<> WritePrivateFile(const std::string& path, std::string_view text) {
  const std::string folder = FolderOf(path);
  if (const int error = MakePrivateFolders(folder); error != 0)
    return Failure{SystemError("Cannot make the folder " + folder, error)};
  const std::string aside = path + ".new";
  ::unlink(aside.c_str());  // a file left by a write that was cut short
  // O_EXCL insists on a new file, so the 0600 mode applies and nothing already under that name is
  // written to.
  Descriptor fd(::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (fd.Get() < 0) return Failure{SystemError("Cannot write " + path, errno)};
  for (std::size_t done = 0; done < text.size();) {
    // A write may take fewer bytes than asked: if 4 of 10 go out, the next pass sends the 6 from
    // offset 4.
    const ssize_t n = ::write(fd.Get(), text.data() + done, text.size() - done);
    if (n <= 0) {
      const int error = errno;
      ::unlink(aside.c_str());
      return Failure{SystemError("Cannot write " + path, error)};
    }
    done += static_cast<std::size_t>(n);
  }
  // The order matters: an error reported by the flush or the close skips the rename.
  if (::fsync(fd.Get()) != 0 || fd.Close() != 0 || ::rename(aside.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(aside.c_str());
    return Failure{SystemError("Cannot write " + path, error)};
  }
  return {};
}

}  // namespace penwick
