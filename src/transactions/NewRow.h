#pragma once
// What check entry and deposit entry do once the dialog has given a valid
// amount: the new row goes after the last one in use.

#include "core/Register.h"

namespace penwick {

class MainWindow;

// Appends `row` at RowCount + 1 (the caller has made sure the register is not
// full), scrolls it into the fourth table line when it would be below the
// fifth, sets Changed, recomputes every balance and redraws the table. A
// change whose balances would not fit is undone (RecomputeOrUndo.h).
void AppendEntryRow(MainWindow& window, const RegisterRow& row);

}  // namespace penwick
