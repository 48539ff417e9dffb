/*
 * Collects distinct payees with their amounts from a register, merges such lists, and converts
 * them to and from lines of text. Collecting and merging share one test of sameness, Holds: equal
 * kind and equal name apart from ASCII case, the amount playing no part. The first entry met wins,
 * so the order of scanning decides which amount survives. Parsing tests each line but does not
 * remove duplicates.
 */
#include "Payees.h"

#include <algorithm>

#include "AmountRules.h"
#include "TextEncoding.h"

namespace penwick {
namespace {

// Only A to Z change. The bytes of multi-byte UTF-8 characters are all 0x80 or above and stay as
// they are, so accented letters differing in case make different payees.
std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

bool Holds(const std::vector<PayeeAmount>& payees, const PayeeAmount& payee) {
  const std::string folded = Folded(payee.Payee);
  return std::any_of(payees.begin(), payees.end(), [&](const PayeeAmount& kept) {
    return kept.IsDeposit == payee.IsDeposit && Folded(kept.Payee) == folded;
  });
}

bool FixedDescription(std::string_view text) {
  return text == kOpeningDescription || text == kDepositDescription ||
         text == kAdjustmentDescription;
}

}  // namespace

std::vector<PayeeAmount> RegisterPayees(const Register& reg) {
  std::vector<PayeeAmount> payees;
  // Going upwards makes the latest amount win: with "Rent" at 500.00 in row 3 and "rent" at 525.00
  // in row 9, both checks, only row 9's entry is kept.
  for (int i = reg.RowCount(); i >= 1; --i) {
    const RegisterRow& row = reg.Row(i);
    const std::string_view payee = TrimmedBlanks(row.Description.View());
    if (!row.InUse || payee.empty() || FixedDescription(payee)) continue;
    PayeeAmount entry{
        std::string(payee),
        std::string(row.IsDeposit ? row.DepositAmount.View() : row.CheckAmount.View()),
        row.IsDeposit};
    if (!Holds(payees, entry)) payees.push_back(std::move(entry));
  }
  return payees;
}

std::vector<PayeeAmount> MergedPayees(const std::vector<PayeeAmount>& first,
                                      const std::vector<PayeeAmount>& then, std::size_t limit) {
  std::vector<PayeeAmount> merged;
  for (const auto* list : {&first, &then})
    for (const PayeeAmount& payee : *list) {
      // Tested before each addition, so a limit of 0 gives an empty list.
      if (merged.size() >= limit) return merged;
      if (!Holds(merged, payee)) merged.push_back(payee);
    }
  return merged;
}

std::string FormatPayees(const std::vector<PayeeAmount>& payees) {
  std::string out;
  for (const PayeeAmount& payee : payees) {
    out += payee.IsDeposit ? "D\t" : "C\t";
    out += payee.Amount;
    out += '\t';
    // A payee is a line of its own: no line break or tab may stand in it.
    for (const char c : payee.Payee) out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    out += '\n';
  }
  return out;
}

std::vector<PayeeAmount> ParsePayees(std::string_view text) {
  std::vector<PayeeAmount> payees;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // In "C\t12.50\tRent" the search starts past the first tab and finds the one at 7, so the
    // amount is the 5 characters from 2 and the payee starts at 8.
    const std::size_t tab = line.find('\t', 2);
    if (line.size() < 2 || (line[0] != 'C' && line[0] != 'D') || line[1] != '\t' ||
        tab == std::string_view::npos)
      continue;
    const std::string_view amount = line.substr(2, tab - 2);
    const std::string_view payee = line.substr(tab + 1);
    // Only what a row could hold: an amount the register stores, a payee of a row's length.
    if (!ValidateAmount(amount).Accepted || amount.size() > kStoredAmountLength || payee.empty() ||
        Utf8Length(payee) > decltype(RegisterRow::Description)::kCapacity || !IsValidUtf8(payee) ||
        std::any_of(payee.begin(), payee.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
      continue;
    payees.push_back({std::string(payee), std::string(amount), line[0] == 'D'});
  }
  return payees;
}

}  // namespace penwick
