#include "StatementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "OfxImport.h"
#include "StatementReaders.h"
#include "storage/BoundedRead.h"
#include "storage/PosixFile.h"

namespace penwick {
namespace {}  // namespace

Bytes ReadStatementBytes(const std::string& path) {
  constexpr const char* kTooLarge = "The file is larger than any statement of one account (16 MB).";
  Bytes bytes;
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat info {};
  if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0) {
    bytes.Error = SystemError("Cannot open the file", errno);
    return bytes;
  }
  if (!S_ISREG(info.st_mode)) {
    bytes.Error = "It is not a regular file.";
    return bytes;
  }
  if (static_cast<std::size_t>(info.st_size) > kLargestStatementBytes) {
    bytes.Error = kTooLarge;
    return bytes;
  }
  // One byte past the bound tells a file that grew while it was read.
  if (const int error = ReadUpTo(fd.Get(), kLargestStatementBytes + 1, bytes.Content); error != 0)
    bytes.Error = SystemError("Cannot read the file", error);
  else if (bytes.Content.size() > kLargestStatementBytes)
    bytes.Error = kTooLarge;
  return bytes;
}

std::optional<StatementKind> KindOfPath(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".ofx" || extension == ".qfx") return StatementKind::Ofx;
  if (extension == ".qif") return StatementKind::Qif;
  if (extension == ".csv") return StatementKind::Csv;
  return std::nullopt;
}

StatementRead ReadStatementFile(const std::string& path, StatementKind kind) {
  const Bytes bytes = ReadStatementBytes(path);
  if (!bytes.Error.empty()) {
    StatementRead failed;
    failed.Error = bytes.Error;
    return failed;
  }
  switch (kind) {
    case StatementKind::Ofx:
      return ReadOfxStatement(bytes.Content);
    case StatementKind::Qif:
      return ReadQifStatement(bytes.Content);
    case StatementKind::Csv:
      return ReadCsvStatement(bytes.Content);
  }
  return {};
}

}  // namespace penwick
