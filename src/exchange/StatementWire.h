#pragma once
// A read statement as bytes and back: how the reading process hands its
// result to the window's process.

#include <optional>
#include <string>
#include <string_view>

#include "Statement.h"

namespace penwick {

[[nodiscard]] std::string EncodeStatementRead(const StatementRead& read);
// Nothing when `bytes` is not what EncodeStatementRead wrote (a reading cut short).
[[nodiscard]] std::optional<StatementRead> DecodeStatementRead(std::string_view bytes);

}  // namespace penwick
