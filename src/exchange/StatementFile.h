#pragma once
// A statement file from the disk, read by the reader of its kind.

#include <optional>
#include <string>

#include "Statement.h"

namespace penwick {

enum class StatementKind { Ofx, Qif, Csv };

// The kind a file's extension names (.ofx and .qfx, .qif, .csv, in any
// case); nothing for any other.
[[nodiscard]] std::optional<StatementKind> KindOfPath(const std::string& path);

// The bytes of the regular file at `path`, by the rules of ReadStatementFile.
[[nodiscard]] Result<std::string> ReadStatementBytes(const std::string& path);

// Reads the regular file at `path` (a FIFO or a device is refused without
// blocking, and so is a file over kLargestStatementBytes) with the reader of
// `kind`.
[[nodiscard]] Result<StatementFile> ReadStatementFile(const std::string& path, StatementKind kind);

}  // namespace penwick
