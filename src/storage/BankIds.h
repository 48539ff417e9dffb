#pragma once
// The bank's own ids (OFX FITIDs) of the lines an import took into a
// register, remembered in the state folder beside the backups, a file per
// register's full path (a relative `registerPath` is made full), each id with the row it became, so
// that a register carried on carries the ids of the rows it carries.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Register.h"
#include "core/Result.h"

namespace penwick {

// "05/03/24|1016|42.00|c": what tells a row again in another register.
[[nodiscard]] std::string RowFingerprint(const RegisterRow& row);

// The bank ids remembered for a register, each with the fingerprint of its row.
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
