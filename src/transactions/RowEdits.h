#pragma once
// The entry dialog on one row of the register, shared by the lists of Edit
// Check and Edit Deposit and by Edit Row: filled from the row each time it
// opens (a refused amount or date loses what was typed), and on OK with an
// accepted entry the row's texts replaced in place as one undoable step,
// the balances recomputed and the table redrawn.

namespace fw {
class Window;
}

namespace penwick {

class CommandHost;

// A check row: number, date, payee and amount on CheckEditBuffer ("Edit
// Check"); its marks and its place stay.
void EditCheckRow(CommandHost& host, fw::Window* parent, int row);

// A deposit row: number, date, description and amount on DepositEditBuffer
// ("Edit Deposit"). The opening row (row 1) takes only its date and amount
// ("Edit Opening Ballance"): its number and description stay.
void EditDepositRow(CommandHost& host, fw::Window* parent, int row);

}  // namespace penwick
