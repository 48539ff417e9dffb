/*
 * Turns the register and a date range into the text of the report: a heading, then checks and
 * deposits as two sections with a total each. ReportLines walks the rows once per section, and the
 * same test decides whether a row is printed and whether it is added to the total, so the two
 * agree. Amounts are summed as whole cents, which avoids rounding.
 */
#include "ReportLines.h"

#include "Padded.h"
#include "Version.h"
#include "core/Ascii.h"
#include "core/DateOnOrAfter.h"
#include "core/DigitStack.h"
#include "core/FixedText.h"
#include "core/Register.h"

namespace penwick {
namespace {

std::string CheckLine(const RegisterRow& row) {
  std::string line = " ";
  line.append(Field(row.Number)).append("    ").append(Field(row.Date)).append("     ");
  // The description is cut at 41 columns but padded to 46, which leaves at least five blanks
  // before the "$".
  line.append(PaddedDescription(row.Description, 46)).append("$").append(Field(row.CheckAmount));
  return line;
}

std::string DepositLine(const RegisterRow& row) {
  std::string line = " ";
  // Deposits have no number column, so the date comes first, padded to 13 columns.
  line.append(Padded(row.Date, 13)).append(PaddedDescription(row.Description, 46));
  line.append(Field(row.DepositAmount));
  return line;
}

}  // namespace

bool InReportRange(const RegisterRow& row, std::string_view from, std::string_view to) {
  // Comparing in both directions with "on or after" keeps both end dates in the range.
  return DateOnOrAfter(to, row.Date) && DateOnOrAfter(row.Date, from) && row.InUse;
}

std::string ReportTotalLine(std::int64_t cents) {
  // Amounts carry no sign, so neither does their sum. Below one dollar the
  // point comes first; the cents always have their two digits.
  const std::int64_t dollars = cents / 100;
  // 123456 cents gives 1234 and 56, printed "$1234.56"; 5 cents gives 0 and 5, printed "$.05".
  const int rest = static_cast<int>(cents % 100);
  std::string line(34, ' ');
  line.append("TOTAL").append(6, ' ').append("$");
  if (dollars > 0) line.append(std::to_string(dollars));
  line.push_back('.');
  line.append(TwoDigitText(rest));
  return line;
}

std::vector<std::string> ReportLines(const Register& reg, std::string_view from,
                                     std::string_view to) {
  std::vector<std::string> lines = {
      std::string(39, ' ') + "Penwick",
      std::string(31, ' ') + "Version " PENWICK_VERSION,
      std::string(30, ' ').append("Report from ").append(from).append(" to ").append(to),
      " ",
      " ",
      " ",
      "*****  Checks  *****",
      "NUM     DATE       DESCRIPTION                                    AMOUNT",
  };

  std::int64_t checks = 0;
  // Starts at 2 to pass over the opening row, and runs over all slots since InReportRange drops
  // those not in use.
  for (int i = 2; i <= kRowSlots; ++i) {
    const RegisterRow& row = reg.Row(i);
    if (!InReportRange(row, from, to) || row.IsDeposit) continue;
    lines.push_back(CheckLine(row));
    checks += AmountCents(row.CheckAmount);
  }
  // Added even when no check matched, as "$.00".
  lines.push_back(ReportTotalLine(checks));
  lines.insert(lines.end(), {" ", " ", "*****  Deposits  *****"});

  std::int64_t deposits = 0;
  // The same walk with the deposit test reversed, so a row in range lands in exactly one section.
  for (int i = 2; i <= kRowSlots; ++i) {
    const RegisterRow& row = reg.Row(i);
    if (!InReportRange(row, from, to) || !row.IsDeposit) continue;
    lines.push_back(DepositLine(row));
    deposits += AmountCents(row.DepositAmount);
  }
  lines.push_back(ReportTotalLine(deposits));
  return lines;
}

}  // namespace penwick
