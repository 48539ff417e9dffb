#include "OfxImport.h"

#include <libofx/libofx.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "OfxLibrary.h"
#include "OfxScan.h"
#include "TextRules.h"
#include "core/TextEncoding.h"
#include "storage/PosixFile.h"

namespace penwick {
namespace {

// libofx reports what it could not convert only on its console: the
// standard error stream is sent into a memory file while it reads, and read
// back from there. Its std::cerr is unit-buffered and goes through stdio's
// stderr, so flushing stderr flushes it too (<iostream> is not included: its
// initialisation would run at every start, long before any import).
class ConsoleCapture {
 public:
  ConsoleCapture() : memory_(::memfd_create("libofx-messages", MFD_CLOEXEC)) {
    std::fflush(stderr);
    if (memory_.Get() >= 0) saved_ = ::dup(STDERR_FILENO);
    if (saved_ >= 0) ::dup2(memory_.Get(), STDERR_FILENO);
  }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;
  ~ConsoleCapture() { Restore(); }

  // Gives the stream back and returns what was written to it (the first 64 KiB).
  std::string Restore() {
    if (saved_ < 0) return {};
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
    std::string text(std::size_t{64} * 1024, '\0');
    const ssize_t size = ::pread(memory_.Get(), text.data(), text.size(), 0);
    text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return text;
  }

 private:
  Descriptor memory_;
  int saved_ = -1;
};

// The statement's bytes written into `memory`, a memory file, for libofx,
// which reads only files by name: the name, /proc/self/fd/N, goes with the
// process, so no copy of the statement is ever left on a disk.
Result<std::string> CopyIntoMemory(const Descriptor& memory, std::string_view bytes) {
  constexpr const char* kCannot = "Cannot make a copy of the file for reading";
  if (memory.Get() < 0) return Failure{SystemError(kCannot, errno)};
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(memory.Get(), bytes.data() + done, bytes.size() - done);
    if (n <= 0) return Failure{SystemError(kCannot, errno)};
    done += static_cast<std::size_t>(n);
  }
  return "/proc/self/fd/" + std::to_string(memory.Get());
}

struct Collected {
  bool StatementSeen = false;
  bool Incomplete = false;  // a transaction without an amount or a date
  const OfxScan* Scan = nullptr;
  std::size_t Taken = 0;  // bank and card transactions so far, for their dates in the scan
  std::vector<Statement> Accounts;
  std::map<std::string, std::size_t> AccountOf;  // libofx's account id: into Accounts
};

std::string FieldText(const char* raw) {
  const std::string_view text(raw);
  return CleanField(IsValidUtf8(text) ? std::string(text) : FileText(text));
}

const char* KindName(OfxAccountData::AccountType type) {
  switch (type) {
    case OfxAccountData::OFX_CHECKING:
      return "checking";
    case OfxAccountData::OFX_SAVINGS:
      return "savings";
    case OfxAccountData::OFX_MONEYMRKT:
      return "money market";
    case OfxAccountData::OFX_CREDITLINE:
      return "credit line";
    case OfxAccountData::OFX_CMA:
      return "cash management";
    case OfxAccountData::OFX_CREDITCARD:
      return "credit card";
    case OfxAccountData::OFX_INVESTMENT:
    case OfxAccountData::OFX_401K:
      return "investment";
  }
  return "";
}

bool IsInvestment(const OfxAccountData* account) {
  return account && account->account_type_valid &&
         (account->account_type == OfxAccountData::OFX_INVESTMENT ||
          account->account_type == OfxAccountData::OFX_401K);
}

Statement& AccountOf(Collected& collected, const OfxTransactionData& data) {
  const std::string key = data.account_id_valid ? data.account_id : "";
  const auto found = collected.AccountOf.find(key);
  if (found != collected.AccountOf.end()) return collected.Accounts[found->second];
  Statement statement;
  statement.FromBank = true;
  if (const OfxAccountData* account = data.account_ptr) {
    if (account->account_type_valid) statement.AccountKind = KindName(account->account_type);
    if (account->account_number_valid) statement.AccountId = FieldText(account->account_number);
  }
  collected.AccountOf[key] = collected.Accounts.size();
  collected.Accounts.push_back(std::move(statement));
  return collected.Accounts.back();
}

StatementEntry EntryOf(const OfxTransactionData& data, const std::string& dateDigits) {
  StatementEntry entry;
  const double amount = data.amount;
  const double cents = std::fabs(amount) * 100.0;
  const double whole = std::round(cents);
  entry.IsDeposit = !std::signbit(amount);
  // Far above what any field holds: the plan refuses it for its size.
  entry.Cents = whole > 1e14 ? static_cast<std::int64_t>(1e14) : static_cast<std::int64_t>(whole);
  if (amount == 0.0) entry.Problem = "the amount is 0 or cannot be read";
  if (std::fabs(cents - whole) > 1e-6 * (whole + 1.0))
    entry.Problem = "the amount has more than two decimals";

  // The calendar date the file writes, whatever the time zone: the library's
  // instant is read only when the file's text could not be found.
  entry.Date = ParseFileDate(dateDigits);
  if (!entry.Date) {
    const std::time_t when = data.date_posted_valid ? data.date_posted : data.date_initiated;
    std::tm utc{};
    if (::gmtime_r(&when, &utc))
      entry.Date = CivilDate{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
  }
  if (entry.Date) entry.DateText = IsoDateText(*entry.Date);
  if (data.check_number_valid) entry.Number = CheckNumber(FieldText(data.check_number));
  if (data.name_valid) entry.Description = FieldText(data.name);
  // The memo stands in for a missing name; beside a name it is the row's memo.
  if (data.memo_valid) {
    std::string memo = FieldText(data.memo);
    if (entry.Description.empty())
      entry.Description = std::move(memo);
    else
      entry.Memo = std::move(memo);
  }
  if (data.fi_id_valid) entry.BankId = FieldText(data.fi_id);
  entry.Cleared = true;
  return entry;
}

int OnTransaction(const OfxTransactionData data, void* context) {
  auto& collected = *static_cast<Collected*>(context);
  if (IsInvestment(data.account_ptr)) return 0;  // a register takes no investment account
  const OfxScan& scan = *collected.Scan;
  std::string date;
  if (data.fi_id_valid && scan.DateOfId.contains(data.fi_id))
    date = scan.DateOfId.at(data.fi_id);
  else if (collected.Taken < scan.Dates.size())
    date = scan.Dates[collected.Taken];
  ++collected.Taken;
  if (!data.amount_valid || !(data.date_posted_valid || data.date_initiated_valid))
    collected.Incomplete = true;
  else
    AccountOf(collected, data).Entries.push_back(EntryOf(data, date));
  return 0;
}

int OnStatement(const OfxStatementData, void* context) {
  static_cast<Collected*>(context)->StatementSeen = true;
  return 0;
}

// The SGML form ends with </OFX> and so does the XML form: a file cut off
// short lacks it, and libofx hands on what it read up to the cut.
bool EndsWithOfxEnd(std::string_view bytes) {
  while (!bytes.empty() && std::isspace(static_cast<unsigned char>(bytes.back())))
    bytes.remove_suffix(1);
  constexpr std::string_view kEnd = "</ofx>";
  if (bytes.size() < kEnd.size()) return false;
  const std::string_view tail = bytes.substr(bytes.size() - kEnd.size());
  for (std::size_t i = 0; i < kEnd.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(tail[i])) != kEnd[i]) return false;
  return true;
}

// The first message libofx gave about a date it could not convert.
std::string DateError(const std::string& messages) {
  const std::size_t at = messages.find("Unable to convert time");
  if (at == std::string::npos) return {};
  const std::size_t end = messages.find('\n', at);
  return messages.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void QuietLibrary(const OfxLibrary& ofx) {
  *ofx.ParserMsg = *ofx.StatusMsg = *ofx.InfoMsg = *ofx.WarningMsg = *ofx.ShowPosition = 0;
  for (int* debug : ofx.DebugMsgs) *debug = 0;
  *ofx.ErrorMsg = 1;  // read back by ConsoleCapture
}

}  // namespace

Result<StatementFile> ReadOfxStatement(std::string_view bytes) {
  const OfxScan scan = ScanOfx(bytes);
  if (scan.InvestmentStatement && !scan.BankStatement) return Failure{kInvestmentRefusal};
  if (scan.Transactions > kLargestOfxTransactions)
    return Failure{"The file holds " + std::to_string(scan.Transactions) +
                   " transactions; an OFX file of more than " + kLargestOfxTransactionsText +
                   " is not read (a year of one account is a few thousand)."};
  const Descriptor memory(::memfd_create("penwick-statement", 0));
  const Result<std::string> copy = CopyIntoMemory(memory, scan.Bytes);
  if (!copy) return Failure{copy.Error()};
  const Result<const OfxLibrary*> library = LoadOfxLibrary();
  if (!library) return Failure{"The OFX library cannot be loaded (" + library.Error() + ")."};
  const OfxLibrary& ofx = *library.Value();
  Collected collected;
  collected.Scan = &scan;
  QuietLibrary(ofx);
  int status = 0;
  std::string messages;
  {
    ConsoleCapture console;
    LibofxContextPtr context = ofx.GetNewContext();
    ofx.SetTransactionCb(context, OnTransaction, &collected);
    ofx.SetStatementCb(context, OnStatement, &collected);
    status = ofx.ProcFile(context, copy.Value().c_str(), AUTODETECT);
    ofx.FreeContext(context);
    messages = console.Restore();
  }
  if (status < 0) return Failure{"The file is not an OFX or QFX file."};
  if (!collected.StatementSeen) return Failure{"The file holds no bank statement."};
  if (!EndsWithOfxEnd(bytes))
    return Failure{"The file ends before its statement does (there is no </OFX> at its end)."};
  if (const std::string date = DateError(messages); !date.empty())
    return Failure{"A date in the statement cannot be read (" + date + ")."};
  if (collected.Incomplete)
    return Failure{"A transaction of the statement has no amount or no date."};
  StatementFile file;
  if (collected.Accounts.empty()) {
    file.First.FromBank = true;
  } else {
    file.First = collected.Accounts.front();
  }
  if (collected.Accounts.size() > 1) file.Accounts = std::move(collected.Accounts);
  return file;
}

}  // namespace penwick
