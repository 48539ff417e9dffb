#include "PayeeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Backups.h"
#include "BoundedRead.h"
#include "PosixFile.h"

namespace penwick {

std::string PayeeFilePath() {
  const std::string folder = StateFolder();
  return folder.empty() ? folder : folder + "/payees";
}

std::vector<PayeeAmount> ReadPayeeFile(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK));
  struct stat info {};
  if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::size_t>(info.st_size) > kMaxPayeeFileBytes)
    return {};
  std::string content;
  if (ReadUpTo(file.Get(), kMaxPayeeFileBytes, content) != 0) return {};
  return ParsePayees(content);
}

Result<> UpdatePayeeFile(const std::string& path, const std::vector<PayeeAmount>& latest) {
  const std::size_t slash = path.rfind('/');
  if (path.empty() || slash == std::string::npos) return Failure{"There is no state folder"};
  if (const int error = MakePrivateFolders(path.substr(0, slash)))
    return Failure{SystemError("Cannot make the state folder", error)};

  std::string content = FormatPayees(MergedPayees(latest, ReadPayeeFile(path), kKeptPayees));
  // Never more than a later read takes: the oldest payees give way.
  while (content.size() > kMaxPayeeFileBytes) {
    const std::size_t lastLine = content.rfind('\n', content.size() - 2);
    content.resize(lastLine == std::string::npos ? 0 : lastLine + 1);
  }

  const std::string temporary = path + ".new" + std::to_string(::getpid());
  ::unlink(temporary.c_str());  // a copy a killed run left
  Descriptor file(::open(temporary.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0600));
  if (file.Get() < 0) return Failure{SystemError("Cannot write the payee file", errno)};
  for (std::size_t written = 0; written < content.size();) {
    const ssize_t n = ::write(file.Get(), content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = errno;
      ::unlink(temporary.c_str());
      return Failure{SystemError("Cannot write the payee file", error)};
    }
    written += static_cast<std::size_t>(n);
  }
  if (file.Close() != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return Failure{SystemError("Cannot write the payee file", error)};
  }
  return {};
}

}  // namespace penwick
