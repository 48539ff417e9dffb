#pragma once
// What every register read from any bytes must satisfy.

#include <string_view>

#include "FuzzCheck.h"
#include "core/Register.h"
#include "core/TextEncoding.h"

namespace penwick::fuzz {

template <std::size_t Capacity>
void CheckText(const FixedText<Capacity>& text) {
  const std::string_view view = text.View();
  FUZZ_CHECK(IsValidUtf8(view));
  FUZZ_CHECK(text.Length() <= Capacity);
  // No control character below the blank: a tab reads as a blank, and the
  // rest are damage the reader refuses.
  for (const char c : view) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
}

inline void CheckRegister(const Register& reg) {
  FUZZ_CHECK(reg.RowCount() >= 0 && reg.RowCount() <= kMaxRows);
  for (int i = 1; i <= kRowSlots; ++i) {
    const RegisterRow& row = reg.Row(i);
    FUZZ_CHECK(row.InUse == (i <= reg.RowCount()));
    CheckText(row.Number);
    CheckText(row.Date);
    CheckText(row.Description);
    CheckText(row.DepositAmount);
    CheckText(row.CheckAmount);
    CheckText(row.Balance);
  }
}

}  // namespace penwick::fuzz
