#include "Balances.h"

#include <algorithm>
#include <bit>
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
// out by column, one decimal digit a byte: byte 0 is the hundredths (the top
// of the stack), byte 1 the tenths and so on; bytes past Count are 0, as a pop
// from an emptied stack gives. Read as a number, the word orders two amounts
// as their values (StackValue) do: each byte is a digit, below 10.
struct Columns {
  std::uint64_t Word = 0;
  int Count = 0;
};

// Texts are read into words byte 0 lowest, and written back the same way.
static_assert(std::endian::native == std::endian::little, "the word forms assume it");
constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kTen = 10;

inline int DigitAt(std::uint64_t word, int column) {
  return static_cast<int>((word >> (8 * column)) & 0xFF);
}

// The low `bytes` bytes of a word set (0 to 8).
inline std::uint64_t LowBytes(int bytes) {
  return bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
}

inline std::uint64_t DigitOf(char c) {
  return (c >= '0' && c <= '9') ? static_cast<std::uint64_t>(c - '0') : 0;
}

// The same digits LoadAmount pushes: a leading '-' skipped, every character
// up to the first point, then the two after it (0 past the end); at most 7,
// the first ones kept.
void Load(std::string_view text, Columns& c) {
  char pushed[kStackDigits];
  int count = 0;
  std::size_t pos = (!text.empty() && text[0] == '-') ? 1 : 0;
  for (; pos < text.size() && text[pos] != '.'; ++pos)
    if (count < kStackDigits) pushed[count++] = text[pos];
  if (pos < text.size()) {
    for (std::size_t i = pos + 1; i <= pos + 2; ++i)
      if (count < kStackDigits) pushed[count++] = i < text.size() ? text[i] : '0';
  }
  c.Count = count;
  c.Word = 0;
  for (int m = 0; m < count; ++m) c.Word = (c.Word << 8) | DigitOf(pushed[m]);
}

// The same as above for a field's text of at most 8 bytes (every amount and
// balance the program writes), all 8 bytes at once with no step that depends
// on the text: the point taken out, the digits that the stack would hold kept
// and turned round so that the hundredths come first.
template <std::size_t Capacity>
inline void Load(const FixedText<Capacity>& field, Columns& c) {
  static_assert(Capacity * 4 >= 8, "the field's storage holds 8 bytes");
  const std::string_view text = field.View();
  if (text.size() > 8) return Load(text, c);
  const auto size = static_cast<int>(text.size());
  std::uint64_t word;  // byte k is character k; zeros past the end
  std::memcpy(&word, text.data(), 8);
  word &= LowBytes(size);

  const int start = (word & 0xFF) == '-';
  // The first point: the lowest byte that equals '.' (a '-' in byte 0 is none).
  const std::uint64_t x = word ^ (kEveryByte * '.');
  const std::uint64_t points = (x - kEveryByte) & ~x & (kEveryByte * 0x80);
  const int point = points ? std::countr_zero(points) / 8 : size;
  int count = point - start + (point < size ? 2 : 0);
  count = count < kStackDigits ? count : kStackDigits;

  // The characters pushed, in order from byte 0: the point taken out, the
  // sign skipped, `count` of them (past the end they are zero bytes).
  const std::uint64_t below = LowBytes(point);
  std::uint64_t pushed = ((word & below) | ((word >> 8) & ~below)) >> (8 * start);
  pushed &= LowBytes(count);
  // Each byte its digit, or 0 for anything that is not '0' to '9'.
  const std::uint64_t high = kEveryByte * 0x80;
  const std::uint64_t atLeastZero = ((pushed | high) - kEveryByte * '0') & high;
  const std::uint64_t aboveNine = ((pushed | high) - kEveryByte * ('9' + 1)) & high;
  const std::uint64_t isDigit = atLeastZero & ~aboveNine & ~pushed & high;
  const std::uint64_t digits =
      (((pushed | high) - kEveryByte * '0') & ~high) & ((isDigit >> 7) * 0xFF);
  // The last digit pushed is the top of the stack: the hundredths, byte 0.
  c.Word = count ? __builtin_bswap64(digits) >> (8 * (8 - count)) : 0;
  c.Count = count;
}

// A result: its digits by column as in Columns, `n` of them above the point.
struct Result {
  std::uint64_t Word = 0;
  int n = 0;
};

// AddDigits: two columns at least, then as many as the longer operand has,
// and a final carry as one more integer digit. All columns at once: with 246
// added to each digit of the first, a column whose decimal sum reaches 10
// carries into the next byte, exactly as the decimal carry goes; the columns
// that did not carry then give the 246 back.
void Add(const Columns& a, const Columns& b, Result& r) {
  const std::uint64_t biased = a.Word + kEveryByte * (256 - kTen);
  const std::uint64_t sum = biased + b.Word;
  const std::uint64_t carriedIn = (sum ^ biased ^ b.Word) & (kEveryByte << 8);
  const std::uint64_t kept = ~(carriedIn >> 8) & kEveryByte;  // columns that did not carry
  r.Word = sum - kept * (256 - kTen);
  const int columns = std::max({2, a.Count, b.Count});
  // Past the operands' columns both are 0, so the next column holds the carry.
  r.n = columns - 2 + DigitAt(r.Word, columns);
}

// SubtractDigits: as many columns as the larger operand has (two at least),
// then one leading zero of the integer part dropped, once. All columns at
// once: a column that borrows takes 256 from the next byte where the decimal
// rule takes 10, so 246 comes off each column that borrowed.
void Subtract(const Columns& larger, const Columns& smaller, Result& r) {
  const std::uint64_t difference = larger.Word - smaller.Word;
  const std::uint64_t borrowedIn = (difference ^ larger.Word ^ smaller.Word) & (kEveryByte << 8);
  r.Word = difference - (borrowedIn >> 8) * (256 - kTen);
  const int columns = std::max(2, larger.Count);
  r.n = columns - 2;
  if (r.n >= 1 && DigitAt(r.Word, columns - 1) == 0) --r.n;
}

// The integer digits, a point and two decimals, blanks after it up to 7
// characters (8 with a sign). False when it does not fit the field: more
// integer digits than the result stack could hold, or a sign leaves no room.
bool WriteResult(const Result& r, bool negative, FixedText<8>& balance) {
  const int n = r.n;
  if (n > (negative ? kMaxNegativeIntegerDigits : kMaxPositiveIntegerDigits)) return false;
  // The n + 2 digits turned round into reading order, most significant first,
  // as characters; then the point put before the last two and blanks after.
  const std::uint64_t digits = __builtin_bswap64(r.Word << (8 * (6 - n)));
  const std::uint64_t characters = digits + (kEveryByte * '0' & LowBytes(n + 2));
  std::uint64_t text = (characters & LowBytes(n)) | (std::uint64_t{'.'} << (8 * n)) |
                       ((characters & ~LowBytes(n)) << 8);
  text |= kEveryByte * ' ' & ~LowBytes(n + 3);
  if (negative) text = (text << 8) | '-';  // n + 4 characters at most: 8
  const int length = negative ? kPaddedWidth + 1 : std::max(n + 3, kPaddedWidth);
  balance.AssignAscii(text, static_cast<std::size_t>(length));
  return true;
}

}  // namespace

// Digit by digit as the stack rules in DigitStack.h do it, with each operand
// laid out by column once instead of pushed and popped a digit at a time: the
// results are the same to the character.
BalanceFit RecomputeBalances(Register& reg) {
  if (!reg.RegisterOpen()) return BalanceFit::Fits;
  // The previous balance, loaded from its text or, when this loop has just
  // written it, taken from the result as loading its text would lay it out.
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

    // For a check the amount moves the balance down, for a deposit up; with a
    // negative previous balance the magnitudes add for a check and offset for
    // a deposit.
    const bool magnitudesAdd = row.IsDeposit ? !previousNegative : previousNegative;
    bool negative = false;
    if (magnitudesAdd) {
      Add(a, b, result);
      negative = previousNegative;
    } else if (a.Word == b.Word) {
      row.Balance = kZeroBalance;
      a = Columns{0, 3};  // "0.00"
      aIsWritten = true;
      continue;
    } else if (a.Word > b.Word) {
      Subtract(a, b, result);
      negative = previousNegative;
    } else {
      Subtract(b, a, result);
      negative = !previousNegative;
    }
    if (!WriteResult(result, negative, row.Balance)) {
      row.Balance = kSevenBlanks;  // never a wrong number
      return BalanceFit::Overflow;
    }
    a.Count = result.n + 2;  // at most 7
    a.Word = result.Word & LowBytes(a.Count);
    aIsWritten = true;
  }
  return BalanceFit::Fits;
}

}  // namespace penwick
