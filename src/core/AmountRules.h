#pragma once
// The check of every amount a user types. It shows nothing: the caller shows
// the message box with the text and caption of a refusal.

#include <string>
#include <string_view>

namespace penwick {

struct [[nodiscard]] AmountVerdict {
  bool Accepted = false;
  std::string Message;  // empty when accepted
  std::string Caption;
  // The amount as the register stores it, when accepted by CheckTypedAmount.
  std::string Amount;
};

inline constexpr std::string_view kInvalidCharacterMessage = "Invalid character in number";
inline constexpr std::string_view kInvalidCharacterCaption = " ";
inline constexpr std::string_view kFormatMessage = "All numbers must be in this format:  123.45";
inline constexpr std::string_view kFormatCaption = "Invalid Number Format ";
inline constexpr std::string_view kTooLargeMessage = "Amounts cannot be more than $9999.99";

// What an amount field takes as typed: room for "2,450.00" and "$1,234.56".
inline constexpr int kTypedAmountLength = 10;
// A row's amount field: four integer digits, the point and two decimals.
inline constexpr int kStoredAmountLength = 7;

// Digits and points only (else the invalid-character refusal); then at least
// three characters with the point third from the end and no other point (else
// the format refusal). An accepted text is stored exactly as typed.
[[nodiscard]] AmountVerdict ValidateAmount(std::string_view text);

// An amount as people type it, before ValidateAmount sees it: without blanks,
// one leading "$" and thousands commas (a comma followed by exactly three
// digits and then the point or the end), and with the cents a whole number or
// one decimal lacks ("50" -> "50.00", "50.5" -> "50.50", ".5" -> ".50").
// Leading zeros beyond four integer digits are dropped. Any other text comes
// back as it is, less its blanks, for ValidateAmount to refuse.
[[nodiscard]] std::string NormaliseTypedAmount(std::string_view text);

// The rule of every amount typed into an entry dialog, an edit of a row or
// New's opening balance: NormaliseTypedAmount, then ValidateAmount, then at
// most 9999.99 (else kTooLargeMessage with the format caption). An accepted
// verdict carries the text to store in Amount.
[[nodiscard]] AmountVerdict CheckTypedAmount(std::string_view text);

}  // namespace penwick
