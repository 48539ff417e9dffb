#include <optional>
#include <string>
#include <vector>

#include "StatementReaders.h"
#include "TextRules.h"

namespace penwick {
namespace {

// The types whose records are an account's money in and out.
bool moneyType(const std::string& header) {
  return header == "!type:bank" || header == "!type:cash" || header == "!type:ccard" ||
         header == "!type:oth a" || header == "!type:oth l";
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(std::move(line));
    start = end + 1;
  }
  return out;
}

struct QifRecord {
  int Line = 0;
  std::string Date, Amount, Number, Payee, Memo, Cleared;
  bool HasDate = false, HasAmount = false;
};

std::string lineError(int line, const std::string& what) {
  return "Line " + std::to_string(line) + ": " + what;
}

enum class Section { None, Money, Account, Other };

// The header reading: the section a "!" line opens (the records after an
// "!Account" describe the account, those after a money type are its
// transactions), or nothing for an option line, which opens none.
std::optional<Section> sectionOf(const std::string& line) {
  const std::string header = LowerTrimmed(line);
  if (header.starts_with("!option") || header.starts_with("!clear")) return std::nullopt;
  if (header == "!account") return Section::Account;
  if (moneyType(header)) return Section::Money;
  return Section::Other;
}

// One line of a money record into `record`.
void readField(const std::string& line, QifRecord& record) {
  const std::string value = line.substr(1);
  switch (line[0]) {
    case 'D':
      record.Date = CleanField(value);
      record.HasDate = true;
      break;
    case 'T':
    case 'U':
      if (!record.HasAmount) record.Amount = value;
      record.HasAmount = true;
      break;
    case 'N':
      record.Number = value;
      break;
    case 'P':
      record.Payee = CleanField(value);
      break;
    case 'M':
      record.Memo = CleanField(value);
      break;
    case 'C':
      record.Cleared = LowerTrimmed(value);
      break;
    default:
      break;  // categories, addresses, splits: not the register's
  }
}

// The records of the money sections, each ended by "^"; fails on a file
// that does not begin with a header, a record left open, or no money section.
Result<std::vector<QifRecord>> readRecords(const std::vector<std::string>& all) {
  Section section = Section::None;
  bool moneySeen = false, started = false, open = false;
  std::vector<QifRecord> records;
  QifRecord record;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string& line = all[i];
    if (Trimmed(line).empty()) continue;
    if (line[0] == '!') {
      if (open) return Failure{lineError(record.Line, "a record has no \"^\" at its end.")};
      started = true;
      if (const std::optional<Section> opened = sectionOf(line)) {
        section = *opened;
        moneySeen = moneySeen || section == Section::Money;
      }
      continue;
    }
    if (!started) return Failure{"A QIF file begins with a line such as \"!Type:Bank\"."};
    if (line[0] == '^') {
      if (section == Section::Account) section = Section::None;
      if (section == Section::Money && open) records.push_back(record);
      record = QifRecord{};
      open = false;
      continue;
    }
    if (section != Section::Money) continue;
    if (!open) {
      record.Line = static_cast<int>(i) + 1;
      open = true;
    }
    readField(line, record);
  }
  if (open) return Failure{lineError(record.Line, "the file ends inside a record (no \"^\").")};
  if (!moneySeen)
    return Failure{"The file holds no bank account's transactions (no \"!Type:Bank\" line)."};
  return records;
}

// The record building: a record as the import's transaction, its date read
// in the day order of the whole file.
StatementEntry entryOf(const QifRecord& r, DayOrder order) {
  StatementEntry entry;
  entry.DateText = r.Date;
  entry.Date = ParseFileDate(r.Date, order);
  const std::optional<Money> money = ParseMoney(r.Amount);
  if (money) {
    entry.Cents = money->Cents;
    entry.IsDeposit = !money->Negative;
  } else {
    entry.Problem = "the amount \"" + CleanField(r.Amount) + "\" cannot be read";
  }
  entry.Number = CheckNumber(r.Number);
  entry.Description = r.Payee.empty() ? r.Memo : r.Payee;
  entry.Cleared = r.Cleared == "*" || r.Cleared == "c" || r.Cleared == "x" || r.Cleared == "r";
  return entry;
}

}  // namespace

Result<Statement> ReadQifStatement(std::string_view bytes) {
  const Result<std::vector<QifRecord>> read = readRecords(lines(FileText(bytes)));
  if (!read) return Failure{read.Error()};
  const std::vector<QifRecord>& records = read.Value();
  std::vector<std::string> dates;
  dates.reserve(records.size());
  for (const QifRecord& r : records) dates.push_back(r.Date);
  const DayOrder order = DetectDayOrder(dates);
  Statement statement;
  for (const QifRecord& r : records) {
    if (!r.HasDate || !r.HasAmount)
      return Failure{lineError(r.Line, r.HasDate ? "a record has no amount (T line)."
                                                 : "a record has no date (D line).")};
    statement.Entries.push_back(entryOf(r, order));
  }
  return statement;
}

}  // namespace penwick
