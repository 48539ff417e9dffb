/*
 * Flattens the result of reading a statement file into one byte string and rebuilds it on the
 * other side. Writer and Reader share one framing, and Put and Get walk a statement's fields in
 * the same order. Nothing in the bytes names a field, so a field added, dropped or moved in one of
 * the two needs the same change in the other. Decoding stops with one fixed failure as soon as a
 * value cannot be taken or the closing mark is missing.
 */
#include "StatementWire.h"

#include <charconv>
#include <cstdint>

namespace penwick {
namespace {

// Each value as its length in decimal, a colon and its bytes.
class Writer {
 public:
  void Text(std::string_view text) {
    // The size counts bytes, not characters: "abc" goes out as 3:abc and an empty text as 0:, so a
    // value may itself hold colons or digits without escaping.
    out_ += std::to_string(text.size());
    out_ += ':';
    out_ += text;
  }
  void Number(std::int64_t value) { Text(std::to_string(value)); }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

// Holds only a view, so the bytes must outlive the reader; the texts it hands out are copies.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool Text(std::string& text) {
    const std::size_t colon = in_.find(':');
    std::size_t size = 0;
    // The length must end exactly at the colon. Subtracting on the left avoids the overflow that
    // adding a huge length to the position could cause; 5:abc fails because only 3 bytes follow.
    if (colon == std::string_view::npos ||
        std::from_chars(in_.data(), in_.data() + colon, size).ptr != in_.data() + colon ||
        in_.size() - colon - 1 < size)
      return false;
    text.assign(in_.substr(colon + 1, size));
    in_.remove_prefix(colon + 1 + size);
    return true;
  }
  template <typename T>
  bool Number(T& value) {
    std::string text;
    std::int64_t read = 0;
    if (!Text(text) || std::from_chars(text.data(), text.data() + text.size(), read).ptr !=
                           text.data() + text.size())
      return false;
    value = static_cast<T>(read);
    return true;
  }
  bool Done() const { return in_.empty(); }

 private:
  std::string_view in_;
};

void Put(Writer& out, const Statement& statement) {
  out.Number(statement.FromBank ? 1 : 0);
  out.Text(statement.AccountKind);
  out.Text(statement.AccountId);
  // The list has no end mark, so its count goes first and tells Get how many entries to take.
  out.Number(static_cast<std::int64_t>(statement.Entries.size()));
  for (const StatementEntry& e : statement.Entries) {
    out.Text(e.DateText);
    // Year -1 stands for no date. Month and day are written even then, so that each entry has the
    // same number of values.
    out.Number(e.Date ? e.Date->Year : -1);
    out.Number(e.Date ? e.Date->Month : 0);
    out.Number(e.Date ? e.Date->Day : 0);
    out.Number(e.IsDeposit ? 1 : 0);
    out.Number(e.Cents);
    out.Text(e.Number);
    out.Text(e.Description);
    out.Text(e.Memo);
    out.Number(e.Cleared ? 1 : 0);
    out.Text(e.Problem);
    out.Text(e.BankId);
  }
}

bool Get(Reader& in, Statement& statement) {
  int fromBank = 0;
  std::size_t count = 0;
  if (!in.Number(fromBank) || !in.Text(statement.AccountKind) || !in.Text(statement.AccountId) ||
      !in.Number(count))
    return false;
  statement.FromBank = fromBank != 0;
  for (std::size_t i = 0; i < count; ++i) {
    StatementEntry e;
    int year = 0, month = 0, day = 0, deposit = 0, cleared = 0;
    if (!in.Text(e.DateText) || !in.Number(year) || !in.Number(month) || !in.Number(day) ||
        !in.Number(deposit) || !in.Number(e.Cents) || !in.Text(e.Number) ||
        !in.Text(e.Description) || !in.Text(e.Memo) || !in.Number(cleared) || !in.Text(e.Problem) ||
        !in.Text(e.BankId))
      return false;
    if (year >= 0) e.Date = CivilDate{year, month, day};
    e.IsDeposit = deposit != 0;
    e.Cleared = cleared != 0;
    // An entry joins the list only after its last field was read.
    statement.Entries.push_back(std::move(e));
  }
  return true;
}

}  // namespace

// A read file as 1, its first statement, the count of its accounts and
// each; a failure as 0, its message and its code. Both end with "end".
std::string EncodeStatementRead(const Result<StatementFile>& read) {
  Writer out;
  out.Number(read.Ok() ? 1 : 0);
  if (read.Ok()) {
    const StatementFile& file = read.Value();
    Put(out, file.First);
    out.Number(static_cast<std::int64_t>(file.Accounts.size()));
    for (const Statement& account : file.Accounts) Put(out, account);
  } else {
    out.Text(read.Error());
    out.Number(read.ErrorCode());
  }
  out.Text("end");
  return out.Take();
}

Result<StatementFile> DecodeStatementRead(std::string_view bytes) {
  const Failure cut{"The reading of the file ended before it was done."};
  Reader in(bytes);
  int ok = 0;
  if (!in.Number(ok)) return cut;
  StatementFile file;
  Failure failure;
  if (ok != 0) {
    std::size_t accounts = 0;
    if (!Get(in, file.First) || !in.Number(accounts)) return cut;
    for (std::size_t i = 0; i < accounts; ++i) {
      Statement account;
      if (!Get(in, account)) return cut;
      file.Accounts.push_back(std::move(account));
    }
  } else if (!in.Text(failure.Message) || !in.Number(failure.Code)) {
    return cut;
  }
  std::string end;
  // Bytes left over after the mark are refused as well as a missing mark.
  if (!in.Text(end) || end != "end" || !in.Done()) return cut;
  // Returned only after the end check, so a message cut short is not passed on as the real reason.
  if (ok == 0) return failure;
  return file;
}

}  // namespace penwick
