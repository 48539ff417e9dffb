#include "OfxImport.h"

#include <libofx/libofx.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "TextRules.h"
#include "core/PosixFile.h"
#include "core/TextEncoding.h"

namespace penwick {
namespace {

// libofx reports what it could not convert only on its console: the
// standard error stream is sent into a memory file while it reads, and read
// back from there.
class ConsoleCapture {
 public:
  ConsoleCapture() : memory_(::memfd_create("libofx-messages", MFD_CLOEXEC)) {
    std::cerr.flush();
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
    std::cerr.flush();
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

// The statement's bytes in a private file of their own, for libofx, which
// reads only files by name; removed when done.
class TemporaryCopy {
 public:
  explicit TemporaryCopy(std::string_view bytes) {
    const char* folder = std::getenv("TMPDIR");
    path_ = std::string(folder && *folder == '/' ? folder : "/tmp") + "/penwick-statement-XXXXXX";
    Descriptor fd(::mkstemp(path_.data()));
    if (fd.Get() < 0) {
      error_ = SystemError("Cannot make a temporary copy of the file", errno);
      path_.clear();
      return;
    }
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
      if (n <= 0) {
        error_ = SystemError("Cannot write a temporary copy of the file", errno);
        return;
      }
      done += static_cast<std::size_t>(n);
    }
    if (fd.Close() != 0) error_ = SystemError("Cannot write a temporary copy of the file", errno);
  }
  TemporaryCopy(const TemporaryCopy&) = delete;
  TemporaryCopy& operator=(const TemporaryCopy&) = delete;
  ~TemporaryCopy() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  const std::string& Path() const { return path_; }
  // Why the copy could not be made; empty when it was.
  const std::string& Error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
};

struct Collected {
  bool StatementSeen = false;
  bool Incomplete = false;  // a transaction without an amount or a date
  Statement Read;
};

std::string fieldText(const char* raw) {
  const std::string_view text(raw);
  return CleanField(IsValidUtf8(text) ? std::string(text) : FileText(text));
}

StatementEntry entryOf(const OfxTransactionData& data) {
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

  const std::time_t when = data.date_posted_valid ? data.date_posted : data.date_initiated;
  std::tm local{};
  if (::localtime_r(&when, &local)) {
    entry.Date = CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    entry.DateText = IsoDateText(*entry.Date);
  }
  if (data.check_number_valid) entry.Number = CheckNumber(fieldText(data.check_number));
  if (data.name_valid) entry.Description = fieldText(data.name);
  if (entry.Description.empty() && data.memo_valid) entry.Description = fieldText(data.memo);
  entry.Cleared = true;
  return entry;
}

int onTransaction(const OfxTransactionData data, void* context) {
  auto& collected = *static_cast<Collected*>(context);
  if (!data.amount_valid || !(data.date_posted_valid || data.date_initiated_valid))
    collected.Incomplete = true;
  else
    collected.Read.Entries.push_back(entryOf(data));
  return 0;
}

int onStatement(const OfxStatementData, void* context) {
  static_cast<Collected*>(context)->StatementSeen = true;
  return 0;
}

// The SGML form ends with </OFX> and so does the XML form: a file cut off
// short lacks it, and libofx hands on what it read up to the cut.
bool endsWithOfxEnd(std::string_view bytes) {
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
std::string dateError(const std::string& messages) {
  const std::size_t at = messages.find("Unable to convert time");
  if (at == std::string::npos) return {};
  const std::size_t end = messages.find('\n', at);
  return messages.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void quietLibrary() {
  ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = 0;
  ofx_DEBUG4_msg = ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = 0;
  ofx_show_position = 0;
  ofx_ERROR_msg = 1;  // read back by ConsoleCapture
}

}  // namespace

Result<Statement> ReadOfxStatement(std::string_view bytes) {
  const TemporaryCopy copy(bytes);
  if (!copy.Error().empty()) return Failure{copy.Error()};
  Collected collected;
  collected.Read.FromBank = true;
  quietLibrary();
  int status = 0;
  std::string messages;
  {
    ConsoleCapture console;
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, onTransaction, &collected);
    ofx_set_statement_cb(context, onStatement, &collected);
    status = libofx_proc_file(context, copy.Path().c_str(), AUTODETECT);
    libofx_free_context(context);
    messages = console.Restore();
  }
  if (status < 0) return Failure{"The file is not an OFX or QFX file."};
  if (!collected.StatementSeen) return Failure{"The file holds no bank statement."};
  if (!endsWithOfxEnd(bytes))
    return Failure{"The file ends before its statement does (there is no </OFX> at its end)."};
  if (const std::string date = dateError(messages); !date.empty())
    return Failure{"A date in the statement cannot be read (" + date + ")."};
  if (collected.Incomplete)
    return Failure{"A transaction of the statement has no amount or no date."};
  return std::move(collected.Read);
}

}  // namespace penwick
