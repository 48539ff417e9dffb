#include "NewRow.h"

#include "RecomputeOrUndo.h"
#include "app/MainWindow.h"
#include "framework/Controls.h"

namespace penwick {

void AppendEntryRow(MainWindow& window, const RegisterRow& row) {
  const RegisterSnapshot snapshot = TakeSnapshot(window);
  Register& reg = window.Reg();
  const int index = reg.AppendRow(row);
  if (index == 0) return;  // full: the commands refuse before this
  // The new row comes into view in the fourth line (kept within 1..195).
  if (window.TopRow() + 4 < index) window.ScrollBar().SetPosition(index - 3);
  window.Changed = true;
  if (RecomputeOrUndo(window, snapshot)) window.RedrawRows();
}

}  // namespace penwick
