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

std::vector<std::string> SplitLines(const std::string& text) {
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

std::string LineError(int line, const std::string& what) {
  return "Line " + std::to_string(line) + ": " + what;
}

// One record of money as the file writes it, before its values are read.
struct QifRecord {
  int Line = 0;
  std::string Date, Amount, Number, Payee, Memo, Cleared;
  bool HasDate = false, HasAmount = false;
  std::size_t Account = 0;  // into the file's accounts
};

struct QifAccount {
  std::string Name, Kind;
};

// What the header lines make of a file: its accounts, and the records of
// its sections of money.
struct QifSections {
  std::vector<QifAccount> Accounts;
  std::vector<QifRecord> Records;
  bool MoneySeen = false, InvestmentSeen = false;
};

enum class Section { None, Money, Account, Other };

// Where the reading of the lines is.
struct QifReading {
  QifSections Read;
  Section In = Section::None;
  bool Started = false;                // a "!" line was read
  std::string AccountName;             // of the last !Account record
  std::optional<std::size_t> Current;  // the account of the section of money
  QifRecord Record;
  bool Open = false;  // inside a record of money
};

// A "!" line: the section it starts, and for a section of money its account.
void TakeHeader(QifReading& reading, const std::string& line) {
  const std::string header = LowerTrimmed(line);
  reading.Started = true;
  if (header.starts_with("!option") || header.starts_with("!clear")) return;
  if (header == "!account") {
    reading.In = Section::Account;
    return;
  }
  const std::optional<std::string> kind = MoneyKind(header);
  if (!kind) {
    if (header.starts_with("!type:invst")) reading.Read.InvestmentSeen = true;
    reading.In = Section::Other;
    return;
  }
  reading.In = Section::Money;
  reading.Read.MoneySeen = true;
  // Each section of money goes to the account named last, one statement each.
  std::vector<QifAccount>& accounts = reading.Read.Accounts;
  const auto same = [&](const QifAccount& a) {
    return a.Name == reading.AccountName && a.Kind == *kind;
  };
  const auto found = std::find_if(accounts.begin(), accounts.end(), same);
  reading.Current = static_cast<std::size_t>(found - accounts.begin());
  if (found == accounts.end()) accounts.push_back({reading.AccountName, *kind});
}

// One line of a record of money.
void TakeField(QifRecord& record, const std::string& line) {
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

// The file's lines into sections and records; fails where a record is not
// closed or the file does not begin as a QIF file does.
Result<QifSections> ReadSections(const std::vector<std::string>& lines) {
  QifReading reading;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (Trimmed(line).empty()) continue;
    if (line[0] == '!') {
      if (reading.Open)
        return Failure{LineError(reading.Record.Line, "a record has no \"^\" at its end.")};
      TakeHeader(reading, line);
      continue;
    }
    if (!reading.Started) return Failure{"A QIF file begins with a line such as \"!Type:Bank\"."};
    if (line[0] == '^') {
      if (reading.In == Section::Money && reading.Open)
        reading.Read.Records.push_back(reading.Record);
      reading.Record = QifRecord{};
      reading.Open = false;
      continue;
    }
    if (reading.In == Section::Account && line[0] == 'N')
      reading.AccountName = CleanField(line.substr(1));
    if (reading.In != Section::Money) continue;
    if (!reading.Open) {
      reading.Record.Line = static_cast<int>(i) + 1;
      reading.Record.Account = reading.Current.value_or(0);
      reading.Open = true;
    }
    TakeField(reading.Record, line);
  }
  if (reading.Open)
    return Failure{LineError(reading.Record.Line, "the file ends inside a record (no \"^\").")};
  return std::move(reading.Read);
}

// A record's values read, the file's dates in `order`; fails for a record
// without a date or an amount.
Result<StatementEntry> EntryOf(const QifRecord& record, DayOrder order) {
  if (!record.HasDate) return Failure{LineError(record.Line, "a record has no date (D line).")};
  if (!record.HasAmount) return Failure{LineError(record.Line, "a record has no amount (T line).")};
  StatementEntry entry;
  entry.DateText = record.Date;
  entry.Date = ParseFileDate(record.Date, order);
  if (const std::optional<Money> money = ParseMoney(record.Amount)) {
    entry.Cents = money->Cents;
    entry.IsDeposit = !money->Negative;
  } else {
    entry.Problem = "the amount \"" + CleanField(record.Amount) + "\" cannot be read";
  }
  entry.Number = CheckNumber(record.Number);
  entry.Description = record.Payee.empty() ? record.Memo : record.Payee;
  if (!record.Payee.empty()) entry.Memo = record.Memo;
  const std::string& c = record.Cleared;
  entry.Cleared = c == "*" || c == "c" || c == "x" || c == "r";
  return entry;
}

}  // namespace

Result<StatementFile> ReadQifStatement(std::string_view bytes) {
  const Result<QifSections> read = ReadSections(SplitLines(FileText(bytes)));
  if (!read) return Failure{read.Error()};
  const QifSections& sections = read.Value();
  if (!sections.MoneySeen && sections.InvestmentSeen) return Failure{kInvestmentRefusal};
  if (!sections.MoneySeen)
    return Failure{"The file holds no bank account's transactions (no \"!Type:Bank\" line)."};

  std::vector<std::string> dates;
  dates.reserve(sections.Records.size());
  for (const QifRecord& r : sections.Records) dates.push_back(r.Date);
  const DayOrder order = DetectDayOrder(dates, LocaleDayOrder());
  std::vector<Statement> statements(sections.Accounts.size());
  for (std::size_t a = 0; a < sections.Accounts.size(); ++a) {
    statements[a].AccountKind = sections.Accounts[a].Kind;
    statements[a].AccountId = sections.Accounts[a].Name;
  }
  for (const QifRecord& r : sections.Records) {
    Result<StatementEntry> entry = EntryOf(r, order);
    if (!entry) return Failure{entry.Error()};
    statements[r.Account].Entries.push_back(std::move(entry.Value()));
  }
  // Sections of no transactions (an account list's) are no statement to choose.
  std::erase_if(statements, [](const Statement& s) { return s.Entries.empty(); });
  StatementFile file;
  if (!statements.empty()) file.First = statements.front();
  if (statements.size() > 1) file.Accounts = std::move(statements);
  return file;
}

}  // namespace penwick
