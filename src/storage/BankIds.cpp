/*
 * Keeps one text file per register in the state folder, each line an id, a tab and the fingerprint
 * of the row it became. Remembering reads the whole file, appends the ids it lacks and writes
 * everything back, so the reading and writing loops must agree on that line format. Carrying
 * filters one register's pairs by the fingerprints of another's rows and hands the rest to the
 * same remembering step.
 */
#include "BankIds.h"

#include <filesystem>
#include <sstream>

#include "Backups.h"
#include "NameHash.h"
#include "PrivateFiles.h"

namespace penwick {
namespace {

// A file per register's full path: a relative path or one with ".." names the same register.
Result<std::string> BankIdsFile(const std::string& registerPath) {
  Result<std::string> folder = StateSubfolder("bank-ids");
  if (!folder) return folder;
  std::error_code error;
  // "/a/b/../r.pwk" and "/a/r.pwk" give one key, since ".." is folded by text alone; links are not
  // followed. If the path cannot be made absolute, it is hashed as given.
  const std::filesystem::path full = std::filesystem::absolute(registerPath, error);
  const std::string key = error ? registerPath : full.lexically_normal().string();
  return folder.Value() + "/" + NameHashText(key, 16);
}

std::string TrimmedText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::string RowFingerprint(const RegisterRow& row) {
  // Spaces around a field do not count, and the last letter keeps a deposit and a check of the
  // same amount apart.
  return TrimmedText(row.Date.View()) + "|" + TrimmedText(row.Number.View()) + "|" +
         TrimmedText((row.IsDeposit ? row.DepositAmount : row.CheckAmount).View()) + "|" +
         (row.IsDeposit ? "d" : "c");
}

std::set<std::string> BankIds::Known() const {
  std::set<std::string> known;
  for (const auto& [id, row] : Ids) known.insert(id);
  return known;
}

BankIds RememberedBankIds(const std::string& registerPath) {
  BankIds ids;
  const Result<std::string> path = BankIdsFile(registerPath);
  if (!path) return ids;
  const Result<std::string> text = ReadPrivateFile(path.Value());
  if (!text) return ids;
  std::istringstream in(text.Value());
  for (std::string line; std::getline(in, line);) {
    // The first tab ends the id, so a later one would stay in the fingerprint; a line with no tab
    // is skipped.
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    ids.Ids.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return ids;
}

Result<> RememberBankIds(const std::string& registerPath,
                         const std::vector<std::pair<std::string, std::string>>& ids) {
  if (ids.empty()) return {};
  const Result<std::string> path = BankIdsFile(registerPath);
  if (!path) return Failure{path.Error()};
  BankIds all = RememberedBankIds(registerPath);
  std::set<std::string> known = all.Known();
  // The insert fails for an id from the file and for one met earlier in `ids`, so the first row
  // wins in both cases.
  for (const auto& entry : ids)
    if (known.insert(entry.first).second) all.Ids.push_back(entry);
  std::string text;
  for (const auto& [id, row] : all.Ids) {
    text += id;
    text += '\t';
    text += row;
    text += '\n';
  }
  return WritePrivateFile(path.Value(), text);
}

Result<> CarryBankIds(const std::string& from, const std::string& to, const Register& carried) {
  std::set<std::string> rows;
  for (int r = 1; r <= carried.RowCount(); ++r) rows.insert(RowFingerprint(carried.Row(r)));
  std::vector<std::pair<std::string, std::string>> kept;
  for (const auto& entry : RememberedBankIds(from).Ids)
    if (rows.contains(entry.second)) kept.push_back(entry);
  return RememberBankIds(to, kept);
}

}  // namespace penwick
