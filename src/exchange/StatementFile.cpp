/*
 * Turns a path into a parsed statement: the extension gives the kind, the bytes are read whole
 * under a size bound, and the kind picks the reader. Failures come back as a Result with text for
 * the user.
 */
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

Result<std::string> ReadStatementBytes(const std::string& path) {
  constexpr const char* kTooLarge = "The file is larger than any statement of one account (16 MB).";
  // O_NONBLOCK lets the open of a FIFO with no writer return at once, so that the type check below
  // can refuse it. That check uses the descriptor, not the path, and so judges the very file that
  // is read.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat info {};
  if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0)
    return Failure{SystemError("Cannot open the file", errno)};
  if (!S_ISREG(info.st_mode)) return Failure{"It is not a regular file."};
  if (static_cast<std::size_t>(info.st_size) > kLargestStatementBytes) return Failure{kTooLarge};
  std::string content;
  // One byte past the bound tells a file that grew while it was read.
  if (const int error = ReadUpTo(fd.Get(), kLargestStatementBytes + 1, content); error != 0)
    return Failure{SystemError("Cannot read the file", error)};
  if (content.size() > kLargestStatementBytes) return Failure{kTooLarge};
  return content;
}

std::optional<StatementKind> KindOfPath(const std::string& path) {
  // Only the last extension counts, with its dot: "march.csv.QIF" gives ".qif".
  std::string extension = std::filesystem::path(path).extension().string();
  // The cast matters because tolower is undefined for negative char values, which UTF-8 bytes can
  // be.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".ofx" || extension == ".qfx") return StatementKind::Ofx;
  if (extension == ".qif") return StatementKind::Qif;
  if (extension == ".csv") return StatementKind::Csv;
  return std::nullopt;
}

Result<StatementFile> ReadStatementFile(const std::string& path, StatementKind kind) {
  const Result<std::string> bytes = ReadStatementBytes(path);
  if (!bytes) return Failure{bytes.Error()};
  switch (kind) {
    case StatementKind::Ofx:
      return ReadOfxStatement(bytes.Value());
    case StatementKind::Qif:
      return ReadQifStatement(bytes.Value());
    case StatementKind::Csv:
      return ReadCsvStatement(bytes.Value());
  }
  // Reached only by a value outside the enumerators.
  return Failure{"The kind of the file is not known."};
}

}  // namespace penwick
