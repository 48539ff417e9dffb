#include "ImportMemory.h"

#include <sstream>

#include "TextRules.h"
#include "core/Backups.h"
#include "core/NameHash.h"
#include "core/PrivateStateFiles.h"

namespace penwick {
namespace {

std::string ColumnsFile() {
  const std::string folder = ConfigFolder();
  return folder.empty() ? folder : folder + "/csv-columns";
}

std::string BankIdsFile(const std::string& registerPath) {
  const std::string folder = StateFolder();
  return folder.empty() ? folder : folder + "/bank-ids/" + NameHashText(registerPath, 16);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

constexpr std::optional<std::size_t> CsvColumns::*kColumnOrder[] = {
    &CsvColumns::Date,    &CsvColumns::Description, &CsvColumns::Amount,
    &CsvColumns::MoneyOut, &CsvColumns::MoneyIn,    &CsvColumns::Number};

}  // namespace

std::optional<CsvColumns> RememberedColumns(const std::vector<std::string>& header) {
  const std::string path = ColumnsFile();
  if (path.empty()) return std::nullopt;
  const Result<std::string> text = ReadPrivateFile(path);
  if (!text) return std::nullopt;
  const std::string key = CsvHeaderSignature(header) + "\t";
  for (const std::string& line : Lines(text.Value())) {
    if (!line.starts_with(key)) continue;
    CsvColumns columns;
    std::istringstream values(line.substr(key.size()));
    for (const auto column : kColumnOrder) {
      long long value = -1;
      if (!(values >> value)) return std::nullopt;
      if (value >= 0 && static_cast<std::size_t>(value) < header.size())
        columns.*column = static_cast<std::size_t>(value);
    }
    if (columns.Enough()) return columns;
  }
  return std::nullopt;
}

Result<> RememberColumns(const std::vector<std::string>& header, const CsvColumns& columns) {
  const std::string path = ColumnsFile();
  if (path.empty()) return Failure{"There is no home folder for the settings"};
  const Result<std::string> old = ReadPrivateFile(path);
  if (!old) return Failure{old.Error()};
  const std::string key = CsvHeaderSignature(header) + "\t";
  std::string text;
  for (const std::string& line : Lines(old.Value()))
    if (!line.starts_with(key)) text += line + "\n";
  text += key;
  for (const auto column : kColumnOrder) {
    const std::optional<std::size_t> value = columns.*column;
    text += (value ? std::to_string(*value) : std::string("-1")) + " ";
  }
  text += "\n";
  return WritePrivateFile(path, text);
}

std::string RowFingerprint(const RegisterRow& row) {
  return std::string(Trimmed(row.Date.View())) + "|" + std::string(Trimmed(row.Number.View())) +
         "|" + std::string(Trimmed((row.IsDeposit ? row.DepositAmount : row.CheckAmount).View())) +
         "|" + (row.IsDeposit ? "d" : "c");
}

std::set<std::string> BankIds::Known() const {
  std::set<std::string> known;
  for (const auto& [id, row] : Ids) known.insert(id);
  return known;
}

BankIds RememberedBankIds(const std::string& registerPath) {
  BankIds ids;
  const std::string path = BankIdsFile(registerPath);
  if (path.empty()) return ids;
  const Result<std::string> text = ReadPrivateFile(path);
  if (!text) return ids;
  for (const std::string& line : Lines(text.Value())) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    ids.Ids.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return ids;
}

Result<> RememberBankIds(const std::string& registerPath,
                         const std::vector<std::pair<std::string, std::string>>& ids) {
  if (ids.empty()) return {};
  const std::string path = BankIdsFile(registerPath);
  if (path.empty()) return Failure{"There is no home folder for the state"};
  BankIds all = RememberedBankIds(registerPath);
  std::set<std::string> known = all.Known();
  for (const auto& entry : ids)
    if (known.insert(entry.first).second) all.Ids.push_back(entry);
  std::string text;
  for (const auto& [id, row] : all.Ids) text += id + "\t" + row + "\n";
  return WritePrivateFile(path, text);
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
