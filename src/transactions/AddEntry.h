#pragma once
// The steps Add Check and Add Deposit share: the refusal of a full register,
// New in place of the entry while no register is started, the entry dialog
// until its amount and its date are accepted, and the new row after the last one in use.

#include <functional>

#include "core/Register.h"

namespace penwick {

class CommandHost;
struct EntryBuffer;

struct EntryCommand {
  // The message box of a full register.
  const char* FullMessage;
  const char* FullCaption;
  // Sets the buffer's texts when the command opens the dialog; a refused
  // entry comes back as typed.
  std::function<void(EntryBuffer&)> Prepare;
  // The row that an accepted entry becomes.
  std::function<RegisterRow(const EntryBuffer&)> MakeRow;
  // The undo step an added row is: "Add Check".
  const char* StepName;
  // Which payees the description completes: deposits' or checks'.
  bool Deposit = false;
};

void AddEntry(CommandHost& host, EntryBuffer& buffer, const EntryCommand& command);

// A blank row in use with the buffer's number, date and amount (as
// EntryAccepted left them: the amount is the caller's to place), description
// and memo; the amount and the marks are the command's to set.
RegisterRow EntryRow(const EntryBuffer& buffer);

// Appends `row` at RowCount + 1 (the caller has made sure the register is not
// full), scrolls it into the fourth table line when it would be below the
// fifth, sets Changed, recomputes every balance and redraws the table. A
// change whose balances would not fit is undone (host/RecomputeOrUndo.h).
void AppendEntryRow(CommandHost& host, const RegisterRow& row);

}  // namespace penwick
