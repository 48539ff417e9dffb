/*
 * Compares texts as Unicode strings through Qt and walks the register in a circle to find the next
 * matching row.
 */
#include "FindRow.h"

#include <QString>
#include <algorithm>

#include "core/Register.h"

namespace penwick {
namespace {

QString Qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool RowContains(const RegisterRow& row, std::string_view text) {
  const QString wanted = Qt(text);
  for (std::string_view field :
       {row.Number.View(), row.Date.View(), row.Description.View(), row.DepositAmount.View(),
        row.CheckAmount.View(), row.Balance.View(), row.Memo.View()}) {
    if (Qt(field).contains(wanted, Qt::CaseInsensitive)) return true;
  }
  return false;
}

int FindRow(const Register& reg, std::string_view text, int after) {
  const int count = reg.RowCount();
  // With no rows this gives 0, and the loop below never runs, so nothing is divided by zero.
  after = std::clamp(after, 0, count);
  for (int k = 1; k <= count; ++k) {
    // With 5 rows and `after` 3, the order is 4, 5, 1, 2, 3.
    const int row = (after + k - 1) % count + 1;
    if (reg.Row(row).InUse && RowContains(reg.Row(row), text)) return row;
  }
  return 0;
}

}  // namespace penwick
