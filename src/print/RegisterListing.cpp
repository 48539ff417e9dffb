#include "RegisterListing.h"

namespace penwick {
namespace {

// The text followed by blanks up to `columns` characters (none when it is as long or longer).
std::string padded(std::string_view text, std::size_t columns) {
  std::string out(text);
  const std::size_t length = Utf8Length(text);
  if (length < columns) out.append(columns - length, ' ');
  return out;
}

}  // namespace

std::vector<std::string> RegisterHeading() {
  return {
      " ",
      " ",
      std::string(39, ' ') + "Penwick",
      std::string(31, ' ') + "Version 0.9",
      " ",
      "NUM     DATE       DESCRIPTION                          DEP      WITH      BAL",
  };
}

std::string RegisterLine(const RegisterRow& row) {
  std::string line = " ";
  line += row.Number.View();
  line += ' ';
  line += row.Date.View();
  line += ' ';
  line += padded(row.Description, 41);
  line += row.IsDeposit ? padded(row.DepositAmount, 8) : std::string(8, ' ');
  line += row.Cleared ? "X " : "  ";
  line += padded(row.CheckAmount, 10);
  line += row.Balance.View();
  return line;
}

std::vector<std::string> RegisterListing(const Register& reg) {
  std::vector<std::string> lines = RegisterHeading();
  for (int i = 1; i <= reg.RowCount(); ++i) lines.push_back(RegisterLine(reg.Row(i)));
  return lines;
}

}  // namespace penwick
