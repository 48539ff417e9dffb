/*
 * Walks the file once from tag to tag, copying it into Bytes and noting dates, ids and statement
 * kinds on the way. A tag's value is the text up to the next "<", so fields need no closing tags.
 * STMTTRN opens a transaction, whose fields gather in locals until endTransaction files them;
 * inInvestment keeps investment transactions out of the dates.
 */
#include "OfxScan.h"

#include <optional>

#include "TextRules.h"
#include "core/Ascii.h"

namespace penwick {
namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// "20240306235959.000[-8:PST]" is "20240306": the date its digits write.
std::string DateDigits(std::string_view value) {
  value = Trimmed(value);
  std::string digits;
  // The first eight characters must all be digits: "2024-03-06" has only six there and gives an
  // empty text.
  for (const char c : value.substr(0, 8))
    if (IsAsciiDigit(c)) digits += c;
  return digits.size() == 8 ? digits : std::string();
}

}  // namespace

OfxScan ScanOfx(std::string_view bytes) {
  OfxScan scan;
  scan.Bytes.reserve(bytes.size());
  bool inTransaction = false, inInvestment = false;
  std::string posted, user, id;
  // Runs at a closing tag, at the next STMTTRN and at the end of the file; inTransaction keeps one
  // transaction from being filed twice.
  const auto endTransaction = [&] {
    if (!inTransaction) return;
    inTransaction = false;
    if (inInvestment) return;
    const std::string date = posted.empty() ? user : posted;
    // An empty date is filed too: OnTransaction in OfxImport can look dates up by position, and a
    // gap would shift the later ones.
    scan.Dates.push_back(date);
    if (!id.empty()) scan.DateOfId[id] = date;
  };
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t open = bytes.find('<', at);
    if (open == std::string_view::npos) {
      scan.Bytes.append(bytes.substr(at));
      break;
    }
    const std::size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) {
      scan.Bytes.append(bytes.substr(at));
      break;
    }
    scan.Bytes.append(bytes.substr(at, close + 1 - at));
    const std::string tag = Upper(Trimmed(bytes.substr(open + 1, close - open - 1)));
    std::size_t end = bytes.find('<', close + 1);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view value = bytes.substr(close + 1, end - close - 1);
    // The value is not copied yet: the next round copies it along with the tag after it, unless an
    // amount is rewritten below.
    at = close + 1;
    if (tag == "STMTTRN") {
      endTransaction();
      inTransaction = true;
      posted.clear();
      user.clear();
      id.clear();
      ++scan.Transactions;
    } else if (tag == "/STMTTRN") {
      endTransaction();
    } else if (tag == "STMTRS" || tag == "CCSTMTRS") {
      scan.BankStatement = true;
    } else if (tag == "INVSTMTRS") {
      scan.InvestmentStatement = inInvestment = true;
    } else if (tag == "/INVSTMTRS") {
      inInvestment = false;
    } else if (inTransaction && tag == "DTPOSTED") {
      posted = DateDigits(value);
    } else if (inTransaction && tag == "DTUSER") {
      user = DateDigits(value);
    } else if (inTransaction && tag == "FITID") {
      id = std::string(Trimmed(value));
      while (!id.empty() && (id.back() == '\r' || id.back() == '\n' || id.back() == ' '))
        id.pop_back();
    } else if (tag == "TRNAMT") {
      std::string_view amount = value;
      while (!amount.empty() && (amount.back() == '\r' || amount.back() == '\n'))
        amount.remove_suffix(1);
      const std::optional<Money> money = ParseAmount(amount, '.');
      // "-1,234.00" and its line break become "-1234.00" and the same break; moving on to end
      // keeps the old text out of Bytes. An amount without a comma stays as written.
      if (money && amount.find(',') != std::string_view::npos) {
        if (money->Negative) scan.Bytes += '-';
        scan.Bytes += CentsText(money->Cents);
        scan.Bytes.append(value.substr(amount.size()));
        at = end;
      }
    }
  }
  endTransaction();
  return scan;
}

}  // namespace penwick
