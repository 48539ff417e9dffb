#pragma once
// The register: 200 rows of fixed-capacity text fields, the count of rows in
// use and whether a register has been started. Plain data; it knows nothing of
// files, windows or balances (see Balances.h for the recomputation).

#include <array>
#include <string_view>

#include "Assert.h"
#include "FixedText.h"

namespace penwick {

inline constexpr int kRowSlots = 200;  // rows 1..200 exist; row 200 never comes into use
inline constexpr int kMaxRows = 199;   // rows in use at most

// "Ballance" is the spelling stored in every register file and shown in the
// table: correcting it here would make rows of existing files differ from new
// ones, so it stays as it is.
inline constexpr std::string_view kOpeningDescription = "Opening Ballance";
inline constexpr std::string_view kDepositDescription = "Deposit";
inline constexpr std::string_view kAdjustmentDescription = "Ballance Adjustment";
inline constexpr std::string_view kNotACheckNumber = "XXX";

struct RegisterRow {
  FixedText<8> Balance{"       "};
  bool InUse = false;
  bool IsDeposit = false;
  bool Cleared = false;
  FixedText<4> Number{"    "};
  FixedText<8> Date{"        "};
  FixedText<40> Description{"                                        "};
  FixedText<7> CheckAmount{"       "};
  FixedText<7> DepositAmount{"       "};
  // The memo line of the entry dialog; empty without one.
  FixedText<60> Memo{};

  friend bool operator==(const RegisterRow&, const RegisterRow&) = default;
};

// The blank row: flags false, each text all blanks at its capacity, Balance 7
// blanks. Built at compile time, so that a fresh register is a plain copy.
inline constexpr RegisterRow kBlankRow{};
inline const RegisterRow& BlankRow() {
  return kBlankRow;
}

// Row 1 of a register that opens with `amount` on `date`: a cleared deposit
// "Opening Ballance" numbered "XXX", its balance its amount.
RegisterRow OpeningRow(std::string_view amount, std::string_view date);

class Register {
 public:
  Register();

  // Row `index` for 1 <= index <= 200. No caller asks for another: the
  // assertion stops a test build at the first that does. The release build
  // gives such an index a scratch row, never memory outside the table.
  RegisterRow& Row(int index) {
    PENWICK_ASSERT(ValidIndex(index));
    return ValidIndex(index) ? rows_[static_cast<std::size_t>(index - 1)] : ScratchRow();
  }
  const RegisterRow& Row(int index) const {
    PENWICK_ASSERT(ValidIndex(index));
    return ValidIndex(index) ? rows_[static_cast<std::size_t>(index - 1)] : kBlankRow;
  }
  static bool ValidIndex(int index) { return index >= 1 && index <= kRowSlots; }

  int RowCount() const { return rowCount_; }
  // 0..199: the reader caps a file's count before it comes here. Outside that
  // range it stops a test build; the release build keeps it within.
  void SetRowCount(int count);
  bool RegisterOpen() const { return open_; }
  void SetRegisterOpen(bool open) { open_ = open; }
  // Open and holding its opening row: what the commands that work on the
  // whole register (Reconcile, Import, Start Next Register) need, New first
  // when it is not.
  bool Started() const { return open_ && rowCount_ >= 1; }
  bool Full() const { return rowCount_ >= kMaxRows; }

  // Every row 1..200 becomes the blank row. RowCount and RegisterOpen are left alone.
  void ClearRows();
  // Removes row `index` (1..200): every later row moves up by one and row 200
  // comes down blank. RowCount falls by one when the row was in use (index <=
  // RowCount), so the rows in use stay 1..RowCount. An index outside 1..200
  // changes nothing.
  void DeleteRow(int index);
  // Appends a row at RowCount + 1 and returns its index; 0 (and nothing
  // changes) when the register is full.
  int AppendRow(const RegisterRow& row);

  // Rows, count and open flag; the scratch row is not part of the register.
  friend bool operator==(const Register& a, const Register& b);

 private:
  RegisterRow& ScratchRow();

  std::array<RegisterRow, kRowSlots> rows_;
  RegisterRow scratch_;  // what an index outside 1..200 reaches; blanked on each use
  int rowCount_ = 0;
  bool open_ = false;
};

}  // namespace penwick
