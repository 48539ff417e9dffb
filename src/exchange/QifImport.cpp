#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "StatementReaders.h"
#include "TextRules.h"

namespace penwick {
namespace {

// The kind of account whose money in and out a type's records are; nothing
// for the types that are no such account (categories, investments).
std::optional<std::string> MoneyKind(const std::string& header) {
  if (header == "!type:bank") return "bank";
  if (header == "!type:cash") return "cash";
  if (header == "!type:ccard") return "credit card";
  if (header == "!type:oth a") return "other asset";
  if (header == "!type:oth l") return "other liability";
  return std::nullopt;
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
  std::size_t Account = 0;  // into the file's accounts
};

struct QifAccount {
  std::string Name, Kind;
};

std::string lineError(int line, const std::string& what) {
  return "Line " + std::to_string(line) + ": " + what;
}

}  // namespace

StatementRead ReadQifStatement(std::string_view bytes) {
  StatementRead result;
  const std::vector<std::string> all = lines(FileText(bytes));
  enum class Section { None, Money, Account, Other } section = Section::None;
  bool moneySeen = false, started = false, investmentSeen = false;
  std::vector<QifAccount> accounts;
  std::string accountName;  // of the last !Account record
  std::optional<std::size_t> current;
  std::vector<QifRecord> records;
  QifRecord record;
  bool open = false;

  for (std::size_t i = 0; i < all.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::string& line = all[i];
    if (Trimmed(line).empty()) continue;
    if (line[0] == '!') {
      if (open) {
        result.Error = lineError(record.Line, "a record has no \"^\" at its end.");
        return result;
      }
      const std::string header = LowerTrimmed(line);
      started = true;
      if (header.starts_with("!option") || header.starts_with("!clear")) continue;
      if (header == "!account") {
        section = Section::Account;
      } else if (const std::optional<std::string> kind = MoneyKind(header)) {
        section = Section::Money;
        moneySeen = true;
        // Each section of money goes to the account named last, one statement each.
        const auto same = [&](const QifAccount& a) {
          return a.Name == accountName && a.Kind == *kind;
        };
        const auto found = std::find_if(accounts.begin(), accounts.end(), same);
        current = static_cast<std::size_t>(found - accounts.begin());
        if (found == accounts.end()) accounts.push_back({accountName, *kind});
      } else {
        if (header.starts_with("!type:invst")) investmentSeen = true;
        section = Section::Other;
      }
      continue;
    }
    if (!started) {
      result.Error = "A QIF file begins with a line such as \"!Type:Bank\".";
      return result;
    }
    if (line[0] == '^') {
      if (section == Section::Money && open) records.push_back(record);
      record = QifRecord{};
      open = false;
      continue;
    }
    if (section == Section::Account && line[0] == 'N') accountName = CleanField(line.substr(1));
    if (section != Section::Money) continue;
    if (!open) {
      record.Line = number;
      record.Account = current.value_or(0);
      open = true;
    }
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
  if (open) {
    result.Error = lineError(record.Line, "the file ends inside a record (no \"^\").");
    return result;
  }
  if (!moneySeen && investmentSeen) {
    result.Error = kInvestmentRefusal;
    return result;
  }
  if (!moneySeen) {
    result.Error = "The file holds no bank account's transactions (no \"!Type:Bank\" line).";
    return result;
  }

  std::vector<std::string> dates;
  dates.reserve(records.size());
  for (const QifRecord& r : records) dates.push_back(r.Date);
  const DayOrder order = DetectDayOrder(dates, LocaleDayOrder());
  std::vector<Statement> statements(accounts.size());
  for (std::size_t a = 0; a < accounts.size(); ++a) {
    statements[a].AccountKind = accounts[a].Kind;
    statements[a].AccountId = accounts[a].Name;
  }
  for (const QifRecord& r : records) {
    if (!r.HasDate || !r.HasAmount) {
      result.Error = lineError(r.Line, r.HasDate ? "a record has no amount (T line)."
                                                 : "a record has no date (D line).");
      return result;
    }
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
    if (!r.Payee.empty()) entry.Memo = r.Memo;
    entry.Cleared = r.Cleared == "*" || r.Cleared == "c" || r.Cleared == "x" || r.Cleared == "r";
    statements[r.Account].Entries.push_back(std::move(entry));
  }
  // Sections of no transactions (an account list's) are no statement to choose.
  std::erase_if(statements, [](const Statement& s) { return s.Entries.empty(); });
  if (!statements.empty()) result.Read = statements.front();
  if (statements.size() > 1) result.Accounts = std::move(statements);
  result.Ok = true;
  return result;
}

}  // namespace penwick
