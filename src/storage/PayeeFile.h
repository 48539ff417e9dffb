#pragma once
// The payees of earlier registers, kept for this user in the state folder
// (StateFolder()/payees) so that a register started from another one still
// completes the payees the earlier one used. Written on each save; a file
// that cannot be read or written costs only the completions.

#include <cstddef>
#include <string>
#include <vector>

#include "core/Payees.h"
#include "core/Result.h"

namespace penwick {

// The payee file holds at most this many payees and is read only up to this size.
inline constexpr std::size_t kKeptPayees = 500;
inline constexpr std::size_t kMaxPayeeFileBytes = std::size_t{64} * 1024;

// StateFolder() + "/payees", the folder made or checked by the private
// folders' rules (PrivateFiles.h); empty when there is none to use.
[[nodiscard]] std::string PayeeFilePath();

// The payees the file at `path` holds, most recent first; none when it is
// missing, not a regular file, a link, or larger than kMaxPayeeFileBytes.
[[nodiscard]] std::vector<PayeeAmount> ReadPayeeFile(const std::string& path);

// Puts the register's payees first in the file at `path`, the file's others
// after them, written as every private file is (WritePrivateFile).
[[nodiscard]] Result<> UpdatePayeeFile(const std::string& path,
                                       const std::vector<PayeeAmount>& latest);

}  // namespace penwick
