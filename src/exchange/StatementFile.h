#pragma once
// A statement file from the disk, read by the reader of its kind.

#include <optional>
#include <string>

#include "Statement.h"

namespace penwick {

enum class StatementKind { Ofx, Qif, Csv };

// The kind a file's extension names (.ofx and .qfx, .qif, .csv, in any
// case); nothing for any other.
std::optional<StatementKind> KindOfPath(const std::string& path);

struct Bytes {
  std::string Content;
  std::string Error;  // why the file could not be read; empty when it was
};
// The bytes of the regular file at `path`, by the rules of ReadStatementFile.
[[nodiscard]] Bytes ReadStatementBytes(const std::string& path);

// Reads the regular file at `path` (a FIFO or a device is refused without
// blocking, and so is a file over kLargestStatementBytes) with the reader of
// `kind`.
StatementRead ReadStatementFile(const std::string& path, StatementKind kind);

}  // namespace penwick
