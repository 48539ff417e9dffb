#pragma once
// What Import remembers between imports: the columns the user chose for a
// CSV header (in the config folder, for every file with the same header),
// and the bank ids (OFX FITIDs) of the lines taken into each register (in
// the state folder beside the backups, a file per register's full path,
// each id with the row it became, so that a register carried on carries
// the ids of the rows it carries).

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "StatementReaders.h"
#include "core/Register.h"
#include "core/Result.h"

namespace penwick {

[[nodiscard]] std::optional<CsvColumns> RememberedColumns(const std::vector<std::string>& header);
[[nodiscard]] Result<> RememberColumns(const std::vector<std::string>& header,
                                       const CsvColumns& columns);

// "05/03/24|1016|42.00|c": what tells a row again in another register.
[[nodiscard]] std::string RowFingerprint(const RegisterRow& row);

// The bank ids remembered for the register at `registerPath`, each with the
// fingerprint of its row.
struct BankIds {
  std::vector<std::pair<std::string, std::string>> Ids;  // id, fingerprint
  [[nodiscard]] std::set<std::string> Known() const;
};
[[nodiscard]] BankIds RememberedBankIds(const std::string& registerPath);
// Adds ids to those of `registerPath` (an id already there keeps its row).
[[nodiscard]] Result<> RememberBankIds(const std::string& registerPath,
                                       const std::vector<std::pair<std::string, std::string>>& ids);
// The ids of `from` whose rows `carried` holds, remembered for `to`.
[[nodiscard]] Result<> CarryBankIds(const std::string& from, const std::string& to,
                                    const Register& carried);

}  // namespace penwick
