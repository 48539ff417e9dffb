#include "Balances.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace penwick {

namespace {

constexpr std::string_view kSevenBlanks = "       ";
constexpr std::string_view kZeroBalance = "0.00";
constexpr int kPaddedWidth = 7;
constexpr int kStackDigits = 7;
// Integer digits that fit the 8-character field: five for a positive balance
// (no blank after it), four for a negative one (the sign takes a character).
constexpr int kMaxPositiveIntegerDigits = 5;
constexpr int kMaxNegativeIntegerDigits = 4;

// A text loaded as the digit stack holds it (LoadAmount in DigitStack.h), laid
// out by column: Column[0] is the hundredths (the top of the stack), Column[1]
// the tenths and so on; columns past Count are 0, as a pop from an emptied
// stack gives. Value is what StackValue gives, used only to compare.
struct Columns {
  std::uint8_t Column[kStackDigits + 1] = {};
  int Count = 0;
  std::int32_t Value = 0;
};

// StackValue of the loaded digits: exact cents.
inline std::int32_t ValueOf(const Columns& c) {
  std::int32_t value = 0;
  for (int j = kStackDigits - 1; j >= 0; --j) value = value * 10 + c.Column[j];
  return value;
}

inline std::uint8_t DigitOf(char c) {
  return (c >= '0' && c <= '9') ? static_cast<std::uint8_t>(c - '0') : std::uint8_t{0};
}

// The same digits LoadAmount pushes: a leading '-' skipped, every character
// up to the first point, then the two after it (0 past the end); at most 7,
// the first ones kept.
void Load(std::string_view text, Columns& c) {
  std::uint8_t pushed[kStackDigits];
  int count = 0;
  std::size_t pos = (!text.empty() && text[0] == '-') ? 1 : 0;
  for (; pos < text.size() && text[pos] != '.'; ++pos)
    if (count < kStackDigits) pushed[count++] = DigitOf(text[pos]);
  if (pos < text.size()) {
    for (std::size_t i = pos + 1; i <= pos + 2; ++i)
      if (count < kStackDigits) pushed[count++] = i < text.size() ? DigitOf(text[i]) : 0;
  }
  c.Count = count;
  for (int j = 0; j < kStackDigits; ++j) c.Column[j] = j < count ? pushed[count - 1 - j] : 0;
  c.Value = ValueOf(c);
}

// The same as above for a field's text of at most 8 bytes (every amount and
// balance the program writes), without a branch that depends on the text:
// a fixed number of steps over the field's bytes, zeros past its end.
template <std::size_t Capacity>
inline void Load(const FixedText<Capacity>& field, Columns& c) {
  static_assert(Capacity * 4 >= 8, "the field's storage holds 8 bytes");
  const std::string_view text = field.View();
  if (text.size() > 8) return Load(text, c);
  std::uint64_t word;
  std::memcpy(&word, text.data(), 8);
  if (text.size() < 8) word &= (std::uint64_t{1} << (8 * text.size())) - 1;
  const std::uint64_t words[2] = {word, 0};
  unsigned char b[16];
  std::memcpy(b, words, 16);

  const int size = static_cast<int>(text.size());
  const int start = b[0] == '-';
  int point = size;  // none
  for (int k = 7; k >= 0; --k) point = (k >= start && b[k] == '.') ? k : point;
  const int before = point - start;  // characters before the point
  int count = before + (point < size ? 2 : 0);
  count = count < kStackDigits ? count : kStackDigits;
  for (int j = 0; j < kStackDigits; ++j) {
    const int m = count - 1 - j;  // the m-th digit pushed, the point skipped
    const int at = start + m + (m >= before ? 1 : 0);
    c.Column[j] = m >= 0 ? DigitOf(static_cast<char>(b[at & 15])) : 0;
  }
  c.Count = count;
  c.Value = ValueOf(c);
}

// A result: its digits by column, `n` of them above the point.
struct Result {
  std::uint8_t Digit[kStackDigits + 1] = {};
  int n = 0;
};

// AddDigits: two columns at least, then as many as the longer operand has,
// and a final carry as one more integer digit.
void Add(const Columns& a, const Columns& b, Result& r) {
  const int columns = std::max({2, a.Count, b.Count});
  int carry = 0;
  for (int j = 0; j <= kStackDigits; ++j) {
    const int d = a.Column[j] + b.Column[j] + carry;
    carry = d > 9;
    r.Digit[j] = static_cast<std::uint8_t>(d - 10 * carry);
  }
  // Past the operands' columns both are 0, so the next column holds the carry.
  r.n = columns - 2 + r.Digit[columns];
}

// SubtractDigits: as many columns as the larger operand has (two at least),
// then one leading zero of the integer part dropped, once.
void Subtract(const Columns& larger, const Columns& smaller, Result& r) {
  const int columns = std::max(2, larger.Count);
  int borrow = 0;
  for (int j = 0; j <= kStackDigits; ++j) {
    int d = larger.Column[j] - smaller.Column[j] - borrow;
    borrow = d < 0;
    d += 10 * borrow;
    r.Digit[j] = static_cast<std::uint8_t>(d);
  }
  r.n = columns - 2;
  if (r.n >= 1 && r.Digit[columns - 1] == 0) --r.n;
}

// The integer digits, a point and two decimals, blanks after it up to 7
// characters (8 with a sign). False when it does not fit the field: more
// integer digits than the result stack could hold, or a sign leaves no room.
bool WriteResult(const Result& r, bool negative, FixedText<8>& balance) {
  if (r.n > (negative ? kMaxNegativeIntegerDigits : kMaxPositiveIntegerDigits)) return false;
  char text[kPaddedWidth + 1];
  int at = 0;
  if (negative) text[at++] = '-';
  for (int j = r.n + 1; j >= 2; --j) text[at++] = static_cast<char>('0' + r.Digit[j]);
  text[at++] = '.';
  text[at++] = static_cast<char>('0' + r.Digit[1]);
  text[at++] = static_cast<char>('0' + r.Digit[0]);
  const int width = kPaddedWidth + (negative ? 1 : 0);
  while (at < width) text[at++] = ' ';
  balance = std::string_view(text, static_cast<std::size_t>(at));
  return true;
}

}  // namespace

// Digit by digit as the stack rules in DigitStack.h do it, with each operand
// laid out by column once instead of pushed and popped a digit at a time: the
// results are the same to the character.
BalanceFit RecomputeBalances(Register& reg) {
  if (!reg.RegisterOpen()) return BalanceFit::Fits;
  // The previous balance, loaded from its text or, when this loop has just
  // written it, laid out from the result as loading its text would. Filled in
  // place (no copies of digit arrays just written byte by byte).
  Columns a;
  bool aIsWritten = false;
  Columns b;
  Result result;
  for (int i = 2; i <= kMaxRows; ++i) {
    RegisterRow& row = reg.Row(i);
    if (!row.InUse) {
      aIsWritten = false;
      continue;
    }
    const FixedText<8>& previous = reg.Row(i - 1).Balance;
    const bool previousNegative = previous.First() == '-';

    if (!row.IsDeposit) row.DepositAmount = kSevenBlanks;
    if (!aIsWritten) Load(previous, a);
    if (row.IsDeposit)
      Load(row.DepositAmount, b);
    else
      Load(row.CheckAmount, b);
    row.Balance = kSevenBlanks;

    // For a check the amount moves the balance down, for a deposit up; with a
    // negative previous balance the magnitudes add for a check and offset for
    // a deposit.
    const bool magnitudesAdd = row.IsDeposit ? !previousNegative : previousNegative;
    bool negative = false;
    if (magnitudesAdd) {
      Add(a, b, result);
      negative = previousNegative;
    } else if (a.Value == b.Value) {
      row.Balance = kZeroBalance;
      Load(kZeroBalance, a);
      aIsWritten = true;
      continue;
    } else if (a.Value > b.Value) {
      Subtract(a, b, result);
      negative = previousNegative;
    } else {
      Subtract(b, a, result);
      negative = !previousNegative;
    }
    if (!WriteResult(result, negative, row.Balance)) return BalanceFit::Overflow;
    a.Count = result.n + 2;
    for (int j = 0; j < kStackDigits; ++j) a.Column[j] = j < a.Count ? result.Digit[j] : 0;
    a.Value = ValueOf(a);
    aIsWritten = true;
  }
  return BalanceFit::Fits;
}

}  // namespace penwick
