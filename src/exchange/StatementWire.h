#pragma once
// A read statement as bytes and back: how the reading process hands its
// result to the window's process.

#include <string>
#include <string_view>

#include "Statement.h"

namespace penwick {

[[nodiscard]] std::string EncodeStatementRead(const Result<StatementFile>& read);
// What EncodeStatementRead was given; a failure that says the reading ended
// before it was done when `bytes` is not what it wrote (a reading cut short).
[[nodiscard]] Result<StatementFile> DecodeStatementRead(std::string_view bytes);

}  // namespace penwick
