#include "Register.h"

#include <algorithm>

namespace penwick {

namespace {
// Made at compile time: a fresh or cleared register is one copy of it rather
// than 1200 texts assigned one by one.
constexpr std::array<RegisterRow, kRowSlots> kBlankRows{};
}  // namespace

Register::Register() : rows_(kBlankRows) {}

RegisterRow& Register::ScratchRow() {
  // Whatever an earlier stray write left here must not show through.
  scratch_ = BlankRow();
  return scratch_;
}

RegisterRow OpeningRow(std::string_view amount, std::string_view date) {
  RegisterRow row = BlankRow();
  row.InUse = row.IsDeposit = row.Cleared = true;
  row.Number = kNotACheckNumber;
  row.Date = date;
  row.Description = kOpeningDescription;
  row.DepositAmount = amount;
  row.Balance = amount;
  return row;
}

void Register::SetRowCount(int count) {
  PENWICK_ASSERT(count >= 0 && count <= kMaxRows);
  rowCount_ = std::clamp(count, 0, kMaxRows);
}

void Register::ClearRows() {
  rows_ = kBlankRows;
}

void Register::DeleteRow(int index) {
  if (!ValidIndex(index)) return;
  std::move(rows_.begin() + index, rows_.end(), rows_.begin() + (index - 1));
  rows_.back() = BlankRow();
  if (index <= rowCount_) --rowCount_;
}

int Register::AppendRow(const RegisterRow& row) {
  PENWICK_ASSERT(rowCount_ >= 0 && rowCount_ <= kMaxRows);
  if (Full()) return 0;
  ++rowCount_;
  rows_[static_cast<std::size_t>(rowCount_ - 1)] = row;
  return rowCount_;
}

bool operator==(const Register& a, const Register& b) {
  return a.rows_ == b.rows_ && a.rowCount_ == b.rowCount_ && a.open_ == b.open_;
}

}  // namespace penwick
