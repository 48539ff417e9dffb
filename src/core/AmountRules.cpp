/*
 * Turns an amount as typed into the text to store, or into a refusal with its message.
 * CheckTypedAmount runs the steps in order: NormaliseTypedAmount tidies what it recognises and
 * hands back the rest, ValidateAmount refuses what is still malformed, and the length check comes
 * last because it relies on the normalised form.
 */
#include "AmountRules.h"

#include <algorithm>
#include <utility>

#include "Ascii.h"

namespace penwick {

namespace {

AmountVerdict Refuse(std::string_view message, std::string_view caption) {
  return AmountVerdict{false, std::string(message), std::string(caption), {}};
}

}  // namespace

AmountVerdict ValidateAmount(std::string_view text) {
  // Empty text passes this test, as all_of holds for no characters, and is refused below for its
  // format.
  const bool onlyDigitsAndPoints =
      std::all_of(text.begin(), text.end(), [](char c) { return IsAsciiDigit(c) || c == '.'; });
  if (!onlyDigitsAndPoints) return Refuse(kInvalidCharacterMessage, kInvalidCharacterCaption);

  // A second point would later load as a digit of its own and corrupt every
  // balance after it.
  const bool onePointThirdFromEnd = text.size() >= 3 && text[text.size() - 3] == '.' &&
                                    std::count(text.begin(), text.end(), '.') == 1;
  if (!onePointThirdFromEnd) return Refuse(kFormatMessage, kFormatCaption);

  return AmountVerdict{true, {}, {}, {}};
}

namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsAsciiDigit(c); });
}

// "1,234" -> "1234" when every comma is followed by exactly three digits and
// the first group has one to three; otherwise the text as it is.
std::string WithoutThousandsCommas(std::string_view integer) {
  if (integer.find(',') == std::string_view::npos) return std::string(integer);
  std::string digits;
  std::size_t groupStart = 0;
  // The bound includes the end of the text so that a trailing comma yields one more, empty group:
  // "1,234," is then turned down instead of read as 1234.
  for (std::size_t comma = integer.find(','); groupStart <= integer.size();
       comma = integer.find(',', groupStart)) {
    const std::string_view group = integer.substr(groupStart, comma - groupStart);
    const bool first = groupStart == 0;
    const bool fits = first ? (!group.empty() && group.size() <= 3) : group.size() == 3;
    if (!fits || !AllDigits(group)) return std::string(integer);
    digits += group;
    if (comma == std::string_view::npos) break;
    groupStart = comma + 1;
  }
  return digits;
}

}  // namespace

std::string NormaliseTypedAmount(std::string_view text) {
  std::string compact;
  for (const char c : text)
    if (c != ' ' && c != '\t') compact += c;
  std::string_view rest = compact;
  if (rest.starts_with('$')) rest.remove_prefix(1);

  const std::size_t point = rest.find('.');
  std::string integer = WithoutThousandsCommas(rest.substr(0, point));
  std::string decimals =
      point == std::string_view::npos ? std::string() : std::string(rest.substr(point + 1));
  // AllDigits also holds for empty text, which lets ".5" and "5." through; the last condition
  // stops a lone point.
  if (!AllDigits(integer) || !AllDigits(decimals) || decimals.size() > 2 ||
      (integer.empty() && decimals.empty()))
    return compact;  // not an amount this rule knows: refused as before

  while (integer.size() > 4 && integer.front() == '0') integer.erase(0, 1);
  decimals.resize(2, '0');
  return integer + "." + decimals;
}

AmountVerdict CheckTypedAmount(std::string_view text) {
  std::string amount = NormaliseTypedAmount(text);
  AmountVerdict verdict = ValidateAmount(amount);
  if (!verdict.Accepted) return verdict;
  // Leading zeros beyond four digits are gone by now, so length alone decides: "00012.50" has
  // become "0012.50" and fits in 7, while "12345.00" takes 8.
  if (amount.size() > static_cast<std::size_t>(kStoredAmountLength))
    return Refuse(kTooLargeMessage, kFormatCaption);
  verdict.Amount = std::move(amount);
  return verdict;
}

}  // namespace penwick
