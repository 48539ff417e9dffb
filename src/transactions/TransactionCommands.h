#pragma once
// The Transaction menu's commands: adding checks and deposits, editing
// checks and deposits, deleting checks and deposits; and the Edit menu's
// commands on the current row of the table.

namespace penwick {

class CommandHost;

void AddCheck(CommandHost& host);       // 201
void DeleteCheck(CommandHost& host);    // 202
void AddDeposit(CommandHost& host);     // 203
void DeleteDeposit(CommandHost& host);  // 204
void EditCheck(CommandHost& host);      // 205
void EditDeposit(CommandHost& host);    // 213

// The commands on the row cursor's row (CommandHost::CurrentRow).
void EditRow(CommandHost& host);        // 210
void DeleteRow(CommandHost& host);      // 211
void ToggleCleared(CommandHost& host);  // 212
// Greys the row commands while no row is current (Delete Row and Cleared
// also on the opening row) and checks Cleared when the row is cleared.
void ShowRowItems(CommandHost& host);

}  // namespace penwick
