/*
 * Builds the printed register as text lines, one per row under a fixed heading, with each field
 * padded so that the columns line up.
 */
#include "RegisterListing.h"

#include "Padded.h"
#include "Version.h"

namespace penwick {

std::vector<std::string> RegisterHeading() {
  return {
      " ",
      " ",
      std::string(39, ' ') + "Penwick",
      std::string(31, ' ') + "Version " PENWICK_VERSION,
      " ",
      "NUM     DATE       DESCRIPTION                          DEP      WITH      BAL",
  };
}

std::string RegisterLine(const RegisterRow& row) {
  std::string line = " ";
  line += Field(row.Number);
  line += ' ';
  line += Field(row.Date);
  line += ' ';
  line += PaddedDescription(row.Description, kDescriptionColumns);
  // A check gets eight blanks here, as wide as a deposit's amount, so the cleared mark and the
  // fields after it keep their columns.
  line += row.IsDeposit ? Padded(row.DepositAmount, 8) : std::string(8, ' ');
  line += row.Cleared ? "X " : "  ";
  line += Padded(row.CheckAmount, 10);
  line += Field(row.Balance);
  return line;
}

std::vector<std::string> RegisterListing(const Register& reg) {
  std::vector<std::string> lines = RegisterHeading();
  // Rows count from 1, so RowCount itself is included; with no rows the heading stands alone.
  for (int i = 1; i <= reg.RowCount(); ++i) lines.push_back(RegisterLine(reg.Row(i)));
  return lines;
}

}  // namespace penwick
