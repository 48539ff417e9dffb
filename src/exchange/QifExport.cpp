#include <optional>

#include "ExportRows.h"
#include "Exports.h"
#include "TextRules.h"
#include "core/Ascii.h"

namespace penwick {

std::string ExportQif(const Register& reg) {
  // The opening record stands on the earliest real date of all when that is
  // earlier than its own, so that a balance at any date counts it.
  std::optional<CivilDate> earliest;
  for (int i = 1; i <= reg.RowCount(); ++i)
    if (const std::optional<CivilDate> date = ReadExportRow(reg.Row(i)).Date;
        date && (!earliest || DayNumber(*date) < DayNumber(*earliest)))
      earliest = date;
  std::string text = "!Type:Bank\r\n";
  for (int i = 1; i <= reg.RowCount(); ++i) {
    ExportRow row = ReadExportRow(reg.Row(i));
    if (i == 1 && earliest) row.Date = earliest;
    const std::string date = row.Date ? TwoDigitText(row.Date->Month) + "/" +
                                            TwoDigitText(row.Date->Day) + "/" +
                                            std::to_string(row.Date->Year)
                                      : row.DateText;
    text += "D" + date + "\r\n";
    text += std::string("T") + (row.IsDeposit ? "" : "-") + CentsText(row.Cents) + "\r\n";
    if (row.HasNumber()) text += "N" + row.Number + "\r\n";
    text += "P" + row.Description + "\r\n";
    if (!row.Memo.empty()) text += "M" + row.Memo + "\r\n";
    if (row.Cleared) text += "C*\r\n";
    text += "^\r\n";
  }
  return text;
}

}  // namespace penwick
