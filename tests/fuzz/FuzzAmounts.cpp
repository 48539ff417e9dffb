// The amount rules and the digit arithmetic on arbitrary row texts, checked
// against exact integer arithmetic wherever the texts are amounts: loading,
// adding and subtracting digit by digit, and the running balances of a whole
// register. Texts that are no amounts must merely do no harm.
//
// Input: lines of text. The first is the opening balance, each further line a
// row (a deposit when it starts with '+', which is not part of the amount).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/AmountRules.h"
#include "core/Balances.h"
#include "core/DigitStack.h"
#include "core/Register.h"

using namespace penwick;

namespace {

// Cents of a text that ValidateAmount accepts and the entry fields allow (at
// most 7 characters); nothing for any other text.
std::optional<std::int64_t> ExactCents(std::string_view text) {
  if (text.size() > 7 || !ValidateAmount(text).Accepted) return std::nullopt;
  std::int64_t cents = 0;
  for (const char c : text)
    if (c != '.') cents = cents * 10 + (c - '0');
  return cents;
}

// Cents of a balance text: an optional minus, digits, a point, two digits,
// then blanks to the field's width.
std::optional<std::int64_t> BalanceCents(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  if (text.size() < 3 || text[text.size() - 3] != '.') return std::nullopt;
  std::int64_t cents = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == text.size() - 3) continue;
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    cents = cents * 10 + (text[i] - '0');
  }
  return negative ? -cents : cents;
}

// The value of a result stack: its digits pop in reading order.
std::int64_t ResultCents(DigitStack& result) {
  std::int64_t cents = 0;
  while (!StackEmpty(result)) {
    const std::int16_t digit = PopDigit(result);
    FUZZ_CHECK(digit >= 0 && digit <= 9);
    cents = cents * 10 + digit;
  }
  return cents;
}

void CheckDigitOperations(std::string_view x, std::string_view y) {
  DigitStack a, b, result;
  LoadAmount(x, a);  // texts that are no amounts: only no harm
  LoadAmount(y, b);
  FUZZ_CHECK(a.Count <= DigitStack::kMaxDigits && b.Count <= DigitStack::kMaxDigits);
  const std::optional<std::int64_t> cx = ExactCents(x), cy = ExactCents(y);
  if (!cx || !cy) {
    AddDigits(a, b, result);
    return;
  }
  FUZZ_CHECK(StackValue(a) == *cx);
  FUZZ_CHECK(StackValue(b) == *cy);
  const int n = AddDigits(a, b, result);
  FUZZ_CHECK(result.Count == n + 2);
  FUZZ_CHECK(ResultCents(result) == *cx + *cy);

  DigitStack larger, smaller;
  LoadAmount(*cx >= *cy ? x : y, larger);
  LoadAmount(*cx >= *cy ? y : x, smaller);
  const int m = SubtractDigits(larger, smaller, result);
  FUZZ_CHECK(result.Count == m + 2);
  FUZZ_CHECK(ResultCents(result) == (*cx >= *cy ? *cx - *cy : *cy - *cx));
}

// An amount as typed, once accepted, is one the register stores: at most
// 9999.99, in a row's seven characters, and taken again as it stands.
void CheckTypedAmountRule(std::string_view typed) {
  const AmountVerdict verdict = CheckTypedAmount(typed);
  if (!verdict.Accepted) {
    FUZZ_CHECK(!verdict.Message.empty());
    return;
  }
  const std::optional<std::int64_t> cents = ExactCents(verdict.Amount);
  FUZZ_CHECK(cents.has_value());
  FUZZ_CHECK(*cents <= 999999);
  FUZZ_CHECK(CheckTypedAmount(verdict.Amount).Amount == verdict.Amount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string_view> lines;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start <= input.size() && lines.size() < kMaxRows;) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    lines.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) CheckDigitOperations(lines[i], lines[i + 1]);
  for (const std::string_view line : lines) CheckTypedAmountRule(line);

  Register reg;
  reg.SetRegisterOpen(true);
  bool allAmounts = true;
  std::vector<std::int64_t> expected;
  std::int64_t balance = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    RegisterRow row;
    row.InUse = true;
    std::string_view text = lines[i];
    row.IsDeposit = i == 0 || (!text.empty() && text[0] == '+');
    if (i > 0 && row.IsDeposit) text.remove_prefix(1);
    (row.IsDeposit ? row.DepositAmount : row.CheckAmount) = text;
    if (i == 0) row.Balance = text;
    const std::optional<std::int64_t> cents = ExactCents(text);
    allAmounts = allAmounts && cents && row.Balance.View().size() <= 8;
    if (cents) balance = i == 0 ? *cents : balance + (row.IsDeposit ? *cents : -*cents);
    expected.push_back(balance);
    reg.AppendRow(row);
  }
  const BalanceFit fit = RecomputeBalances(reg);
  if (!allAmounts) return 0;
  // A balance fits its 8 characters from -9999.99 to 99999.99.
  bool inRange = true;
  for (const std::int64_t cents : expected)
    inRange = inRange && cents >= -999999 && cents <= 9999999;
  FUZZ_CHECK((fit == BalanceFit::Fits) == inRange);
  if (fit != BalanceFit::Fits) return 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const RegisterRow& row = reg.Row(static_cast<int>(i) + 1);
    const std::optional<std::int64_t> shown = BalanceCents(row.Balance.View());
    FUZZ_CHECK(shown.has_value());
    FUZZ_CHECK(*shown == expected[i]);
    if (!row.IsDeposit) FUZZ_CHECK(row.DepositAmount == "       ");
  }
  return 0;
}
