/*
 * Reads a bank's CSV text into statement entries: the text is split into records, the columns come
 * from the header's names or from the caller's choice, and each later record becomes one entry.
 * Faults of the whole file, such as an open quote or unknown columns, end the reading with a
 * Failure; an amount that cannot be read only marks its own entry. The day order and the decimal
 * mark are settled from all records before the first entry is built, so every entry is read by the
 * same rules.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "StatementReaders.h"
#include "TextRules.h"

namespace penwick {
namespace {

// A quoted field may hold line breaks, and blank lines are dropped, so the line cannot be worked
// out from the record's place in the list.
struct Record {
  int Line = 0;  // where it starts, from 1
  std::vector<std::string> Fields;
};

using Records = std::vector<Record>;

// Splits RFC 4180 text into records of fields, `separator` between them;
// blank lines are no records.
Result<Records> SplitRecords(const std::string& text, char separator) {
  Records records;
  Record record;
  std::string field;
  int line = 1;
  record.Line = 1;
  // `quoted` holds inside quotes. `wasQuoted` holds after the closing quote, when only a separator
  // or a line end may follow. `any` tells a line with content, even a lone separator, from a blank
  // one.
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
      // A doubled quote stands for one, and the second is skipped: "a""b" gives a"b.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
        wasQuoted = true;
      } else {
        // CR LF inside quotes counts as one line by its LF, and both characters stay in the field.
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    // A quote opens a quoted field only at the field's start; later in an unquoted field, as in 5"
    // pipe, it is an ordinary character.
    if (c == '"' && field.empty() && !wasQuoted) {
      quoted = true;
      any = true;
    } else if (c == separator) {
      endField();
      any = true;
    } else if (c == '\n' || c == '\r') {
      // CR LF is one line end; a CR or LF alone ends a line too.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      // Counted before endRecord, which stores the line as the start of the next record.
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
  // An open quote swallows the rest of the text, so the line where the record began is more use in
  // the message than the last one.
  if (quoted)
    return Failure{"Line " + std::to_string(record.Line) + ": a quoted field is not closed."};
  // Takes the last record when the text ends without a line break; after a line break it adds
  // nothing.
  endRecord();
  return records;
}

// The separator the header line uses most, outside quotes: comma, semicolon or tab.
char FindSeparator(const std::string& text) {
  std::array<int, 3> counts{};
  constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};
  bool quoted = false;
  for (const char c : text) {
    // A doubled quote flips this twice and so changes nothing. A line break inside a quoted name
    // does not end the header.
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == '\n' || c == '\r')) break;
    for (std::size_t i = 0; i < kSeparators.size(); ++i)
      if (!quoted && c == kSeparators[i]) ++counts[i];
  }
  std::size_t best = 0;
  // A tie goes to the earlier separator, and a header with none of them gives the comma.
  // Date;Payee;Amount counts 0, 2, 0 and gives the semicolon.
  for (std::size_t i = 1; i < counts.size(); ++i)
    if (counts[i] > counts[best]) best = i;
  return kSeparators[best];
}

CsvColumns FindColumns(const std::vector<std::string>& header) {
  CsvColumns columns;
  std::optional<std::size_t> memo;
  const auto is = [](const std::string& name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  // The pairs of money-out and money-in columns banks write.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kPairs = {
      {{"debit", "credit"},
       {"withdrawal", "deposit"},
       {"paidout", "paidin"},
       {"moneyout", "moneyin"}}};
  // Each pair's columns are gathered under the pair's own index, so that a debit column is never
  // matched with a deposit column.
  std::array<std::optional<std::size_t>, 4> outs, ins;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name = HeaderKey(header[i]);
    // The first column with a fitting name wins; later ones are passed over.
    const auto take = [&](std::optional<std::size_t>& column) {
      if (!column) column = i;
    };
    if (is(name,
           {"date", "transactiondate", "postingdate", "posteddate", "bookingdate", "valuedate"}))
      take(columns.Date);
    if (name == "memo" && !memo) memo = i;
    if (name == "amount") take(columns.Amount);
    for (std::size_t p = 0; p < kPairs.size(); ++p) {
      // The plural counts as well, so "Debits" fits "debit".
      if (name == kPairs[p].first || name == std::string(kPairs[p].first) + "s") take(outs[p]);
      if (name == kPairs[p].second || name == std::string(kPairs[p].second) + "s") take(ins[p]);
    }
    if (is(name, {"number", "num", "check", "checknumber", "checkno", "checkorslip"}))
      take(columns.Number);
    if (name == "cleared") take(columns.Cleared);
  }
  // The description by the most telling name ("Details" is a kind in some banks' files).
  for (const std::string_view wanted :
       {"description", "transactiondescription", "payee", "name", "narrative", "details"})
    for (std::size_t i = 0; i < header.size() && !columns.Description; ++i)
      if (HeaderKey(header[i]) == wanted) columns.Description = i;
  // With the header Date, Memo, Amount the memo column serves as the description, and no column is
  // left for the memo.
  if (!columns.Description) columns.Description = memo;
  // A memo column beside the description is the row's memo.
  if (columns.Description != memo) columns.Memo = memo;
  // Only a pair with both halves counts, and the earliest in kPairs wins. A debit column without a
  // credit column is left unset.
  for (std::size_t p = 0; p < kPairs.size() && !columns.MoneyOut; ++p)
    if (outs[p] && ins[p]) {
      columns.MoneyOut = outs[p];
      columns.MoneyIn = ins[p];
    }
  return columns;
}

bool ClearedText(std::string_view text) {
  static constexpr std::array<std::string_view, 9> kMarks = {
      "yes", "y", "x", "*", "true", "1", "c", "cleared", "reconciled"};
  // The whole text must be one of the marks; anything else, such as the "no" ExportCsv writes or
  // an empty field, means not cleared.
  const std::string mark = LowerTrimmed(text);
  return std::find(kMarks.begin(), kMarks.end(), mark) != kMarks.end();
}

// The amount and its kind from one Amount column, or from a money-out and a
// money-in column (a money-out amount is money out whatever its sign; a zero
// in the other column is no amount).
void ReadAmount(const CsvColumns& columns, const std::vector<std::string>& fields, char decimalMark,
                StatementEntry& entry) {
  const auto field = [&](std::optional<std::size_t> column) {
    // A record may have fewer fields than the header; a field beyond its end reads as empty.
    return column && *column < fields.size() ? CleanField(fields[*column]) : std::string();
  };
  const auto parse = [&](const std::string& text) {
    const std::optional<Money> money = ParseAmount(text, decimalMark);
    if (!money) entry.Problem = "the amount \"" + text + "\" cannot be read";
    return money;
  };
  if (columns.Amount) {
    const std::optional<Money> money = parse(field(columns.Amount));
    if (!money) return;
    entry.Cents = money->Cents;
    // In a single amount column the sign alone tells the kind: a negative amount is a withdrawal,
    // any other a deposit.
    entry.IsDeposit = !money->Negative;
    return;
  }
  std::string out = field(columns.MoneyOut), in = field(columns.MoneyIn);
  const auto isZero = [&](const std::string& text) {
    const std::optional<Money> money = ParseAmount(text, decimalMark);
    return money && money->Cents == 0;
  };
  // With 0.00 out and 45.10 in, the zero is dropped and the entry is a deposit. If both are zero,
  // only the money-out text goes, leaving a deposit of 0.
  if (!out.empty() && !in.empty()) {
    if (isZero(out))
      out.clear();
    else if (isZero(in))
      in.clear();
  }
  // The two are equal when both are empty or both are filled, and in neither case is there one
  // amount to take.
  if (out.empty() == in.empty()) {
    entry.Problem = out.empty() ? "it has no amount" : "it has both a deposit and a withdrawal";
    return;
  }
  const std::optional<Money> money = parse(out.empty() ? in : out);
  if (!money) return;
  entry.Cents = money->Cents;
  // A negative amount in the money-in column is a withdrawal.
  entry.IsDeposit = out.empty() && !money->Negative;
}

}  // namespace

// Keeps lower-case ASCII letters, digits and the bytes of other UTF-8 characters, so that spacing
// and punctuation do not matter: "Check No." becomes "checkno".
std::string HeaderKey(std::string_view name) {
  std::string key;
  for (const char c : name) {
    if (c >= 'A' && c <= 'Z')
      key += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c & 0x80) != 0)
      key += c;
  }
  return key;
}

std::string CsvHeaderSignature(const std::vector<std::string>& header) {
  std::string signature;
  // HeaderKey never yields a bar, so the bar marks where each name ends: Date and Amount give
  // "date|amount|".
  for (const std::string& name : header) signature += HeaderKey(name) + "|";
  return signature;
}

CsvHeader ReadCsvHeader(std::string_view bytes, std::size_t sampleLines) {
  CsvHeader header;
  const std::string text = FileText(bytes);
  const Result<Records> split = SplitRecords(text, FindSeparator(text));
  // Text that cannot be split, or holds no records, gives a header without names.
  if (!split || split.Value().empty()) return header;
  const Records& records = split.Value();
  header.Names = records.front().Fields;
  // The limit counts records, not lines of text, and the header is not one of them.
  for (std::size_t i = 1; i < records.size() && i <= sampleLines; ++i)
    header.Sample.push_back(records[i].Fields);
  header.Known = FindColumns(header.Names);
  return header;
}

bool CsvColumns::Enough() const {
  // These test whether a column is set, not its index, so column 0 counts. Description and number
  // may be missing.
  return Date && (Amount || (MoneyOut && MoneyIn));
}

Result<StatementFile> ReadCsvStatement(std::string_view bytes, const CsvColumns* chosen) {
  const std::string text = FileText(bytes);
  const Result<Records> split = SplitRecords(text, FindSeparator(text));
  if (!split) return Failure{split.Error()};
  const Records& records = split.Value();
  if (records.empty()) return Failure{"The file is empty."};
  // A given choice replaces the search by names, but the first record is still taken for the
  // header and skipped.
  const CsvColumns columns = chosen ? *chosen : FindColumns(records.front().Fields);
  // The code lets a caller tell this failure, which a choice of columns can mend, from the others.
  if (!columns.Enough()) return Failure{kCsvHeaderRule, kColumnsUnknownCode};
  const auto field = [](const Record& record, std::optional<std::size_t> column) {
    return column && *column < record.Fields.size() ? CleanField(record.Fields[*column])
                                                    : std::string();
  };
  // Text fields without the apostrophe that guards them from spreadsheets.
  const auto textField = [](const Record& record, std::optional<std::size_t> column) {
    // The guard comes off the field as it was read, before CleanField works on it.
    return column && *column < record.Fields.size()
               ? CleanField(UnguardedCsvText(record.Fields[*column]))
               : std::string();
  };
  std::vector<std::string> dates, amounts;
  for (std::size_t i = 1; i < records.size(); ++i) {
    // One text is added for every record, even an empty one, so that record i finds its date at i
    // - 1 below.
    dates.push_back(field(records[i], columns.Date));
    for (const auto column : {columns.Amount, columns.MoneyOut, columns.MoneyIn})
      if (column) amounts.push_back(field(records[i], column));
  }
  const DayOrder order = DetectDayOrder(dates, LocaleDayOrder());
  const char decimalMark = DetectDecimalMark(amounts);

  StatementFile file;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const Record& record = records[i];
    StatementEntry entry;
    entry.DateText = dates[i - 1];
    entry.Date = ParseFileDate(entry.DateText, order);
    entry.Description = textField(record, columns.Description);
    entry.Number = CheckNumber(textField(record, columns.Number));
    entry.Cleared = ClearedText(field(record, columns.Cleared));
    entry.Memo = textField(record, columns.Memo);
    ReadAmount(columns, record.Fields, decimalMark, entry);
    // An entry with a problem is added too, so the caller can show it with its reason.
    file.First.Entries.push_back(std::move(entry));
  }
  return file;
}

}  // namespace penwick
