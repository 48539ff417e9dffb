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
};

inline constexpr std::string_view kInvalidCharacterMessage = "Invalid character in number";
inline constexpr std::string_view kInvalidCharacterCaption = " ";
inline constexpr std::string_view kFormatMessage = "All numbers must be in this format:  123.45";
inline constexpr std::string_view kFormatCaption = "Invalid Number Format ";

// Digits and points only (else the invalid-character refusal); then at least
// three characters with the point third from the end and no other point (else
// the format refusal). An accepted text is stored exactly as typed.
AmountVerdict ValidateAmount(std::string_view text);

}  // namespace penwick
