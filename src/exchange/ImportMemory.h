#pragma once
// The columns the user chose for a CSV header, remembered in the config
// folder for every file with the same header.

#include <optional>
#include <string>
#include <vector>

#include "StatementReaders.h"
#include "core/Result.h"

namespace penwick {

[[nodiscard]] std::optional<CsvColumns> RememberedColumns(const std::vector<std::string>& header);
[[nodiscard]] Result<> RememberColumns(const std::vector<std::string>& header,
                                       const CsvColumns& columns);

}  // namespace penwick
