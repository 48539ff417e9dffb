#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "StatementReaders.h"
#include "TextRules.h"

namespace penwick {
namespace {

struct Record {
  int Line = 0;  // where it starts, from 1
  std::vector<std::string> Fields;
};

// Splits RFC 4180 text into records of fields; blank lines are no records.
Result<std::vector<Record>> splitRecords(const std::string& text) {
  std::vector<Record> records;
  Record record;
  std::string field;
  int line = 1;
  record.Line = 1;
  bool quoted = false, wasQuoted = false, any = false;
  const auto endField = [&] {
    record.Fields.push_back(field);
    field.clear();
    wasQuoted = false;
  };
  const auto endRecord = [&] {
    if (any || !field.empty() || wasQuoted) {
      endField();
      records.push_back(record);
    }
    record = Record{};
    record.Line = line;
    any = false;
    field.clear();
    wasQuoted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
        wasQuoted = true;
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == '"' && field.empty() && !wasQuoted) {
      quoted = true;
      any = true;
    } else if (c == ',') {
      endField();
      any = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
      endRecord();
    } else if (wasQuoted) {
      return Failure{"Line " + std::to_string(line) +
                     ": a quoted field goes on after its closing quote."};
    } else {
      field += c;
      any = true;
    }
  }
  if (quoted)
    return Failure{"Line " + std::to_string(record.Line) + ": a quoted field is not closed."};
  endRecord();
  return records;
}

struct Columns {
  std::optional<std::size_t> Date, Description, Amount, Deposit, Withdrawal, Number, Cleared;
};

Columns findColumns(const std::vector<std::string>& header) {
  Columns columns;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name = LowerTrimmed(header[i]);
    auto take = [&](std::optional<std::size_t>& column) {
      if (!column) column = i;
    };
    if (name == "date") take(columns.Date);
    if (name == "description" || name == "payee") take(columns.Description);
    if (name == "amount") take(columns.Amount);
    if (name == "deposit") take(columns.Deposit);
    if (name == "withdrawal") take(columns.Withdrawal);
    if (name == "number" || name == "check") take(columns.Number);
    if (name == "cleared") take(columns.Cleared);
  }
  return columns;
}

bool clearedText(std::string_view text) {
  static constexpr std::array<std::string_view, 9> kMarks = {
      "yes", "y", "x", "*", "true", "1", "c", "cleared", "reconciled"};
  const std::string mark = LowerTrimmed(text);
  return std::find(kMarks.begin(), kMarks.end(), mark) != kMarks.end();
}

// The amount and its kind from one Amount column, or from Deposit and Withdrawal.
void readAmount(const Columns& columns, const std::vector<std::string>& fields,
                StatementEntry& entry) {
  const auto field = [&](std::optional<std::size_t> column) {
    return column && *column < fields.size() ? std::string(Trimmed(fields[*column]))
                                             : std::string();
  };
  const auto parse = [&](const std::string& text) {
    const std::optional<Money> money = ParseMoney(text);
    if (!money) entry.Problem = "the amount \"" + CleanField(text) + "\" cannot be read";
    return money;
  };
  if (columns.Amount) {
    const std::optional<Money> money = parse(field(columns.Amount));
    if (!money) return;
    entry.Cents = money->Cents;
    entry.IsDeposit = !money->Negative;
    return;
  }
  const std::string deposit = field(columns.Deposit), withdrawal = field(columns.Withdrawal);
  if (deposit.empty() == withdrawal.empty()) {
    entry.Problem = deposit.empty() ? "it has no amount" : "it has both a deposit and a withdrawal";
    return;
  }
  const std::optional<Money> money = parse(deposit.empty() ? withdrawal : deposit);
  if (!money) return;
  entry.Cents = money->Cents;  // some banks write withdrawals negative
  entry.IsDeposit = !deposit.empty();
}

constexpr const char* kHeaderRule =
    "The first line of a CSV file names its columns: Date, Description or Payee, Amount or "
    "Deposit and Withdrawal, and optionally Number or Check.";

}  // namespace

Result<Statement> ReadCsvStatement(std::string_view bytes) {
  Statement statement;
  const Result<std::vector<Record>> split = splitRecords(FileText(bytes));
  if (!split) return Failure{split.Error()};
  const std::vector<Record>& records = split.Value();
  if (records.empty()) return Failure{"The file is empty."};
  const Columns columns = findColumns(records.front().Fields);
  if (!columns.Date || (!columns.Amount && !(columns.Deposit && columns.Withdrawal)))
    return Failure{kHeaderRule};
  const auto field = [](const Record& record, std::optional<std::size_t> column) {
    return column && *column < record.Fields.size() ? CleanField(record.Fields[*column])
                                                    : std::string();
  };
  std::vector<std::string> dates;
  for (std::size_t i = 1; i < records.size(); ++i) dates.push_back(field(records[i], columns.Date));
  const DayOrder order = DetectDayOrder(dates);

  for (std::size_t i = 1; i < records.size(); ++i) {
    const Record& record = records[i];
    StatementEntry entry;
    entry.DateText = dates[i - 1];
    entry.Date = ParseFileDate(entry.DateText, order);
    entry.Description = field(record, columns.Description);
    entry.Number = CheckNumber(field(record, columns.Number));
    entry.Cleared = clearedText(field(record, columns.Cleared));
    readAmount(columns, record.Fields, entry);
    statement.Entries.push_back(std::move(entry));
  }
  return statement;
}

}  // namespace penwick
