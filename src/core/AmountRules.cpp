#include "AmountRules.h"

#include <algorithm>

#include "Ascii.h"

namespace penwick {

namespace {

AmountVerdict Refuse(std::string_view message, std::string_view caption) {
  return AmountVerdict{false, std::string(message), std::string(caption)};
}

}  // namespace

AmountVerdict ValidateAmount(std::string_view text) {
  const bool onlyDigitsAndPoints =
      std::all_of(text.begin(), text.end(), [](char c) { return IsAsciiDigit(c) || c == '.'; });
  if (!onlyDigitsAndPoints) return Refuse(kInvalidCharacterMessage, kInvalidCharacterCaption);

  // A second point would later load as a digit of its own and corrupt every
  // balance after it.
  const bool onePointThirdFromEnd = text.size() >= 3 && text[text.size() - 3] == '.' &&
                                    std::count(text.begin(), text.end(), '.') == 1;
  if (!onePointThirdFromEnd) return Refuse(kFormatMessage, kFormatCaption);

  return AmountVerdict{true, {}, {}};
}

}  // namespace penwick
