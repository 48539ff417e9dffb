// Add Check (command 201): the entry dialog on CheckEntryBuffer,
// which keeps the last check's number, payee and amount; the check is
// appended after the last row in use.
#include "EntryDialog.h"
#include "NewRow.h"
#include "TransactionCommands.h"
#include "app/MainWindow.h"
#include "file/FileCommands.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"

namespace penwick {

void AddCheck(MainWindow& window) {
  Register& reg = window.Reg();
  if (reg.RowCount() >= kMaxRows) {
    fw::MessageBox(&window, "check register is full", " ", fw::MbOk);
    return;
  }
  if (!reg.RegisterOpen()) {
    New(window);
    return;
  }

  EntryBuffer& buffer = window.Buffers.CheckEntryBuffer;
  for (;;) {
    // Only the date is set afresh: a refused amount brings back what was typed
    // apart from the date.
    buffer.Date = window.GetToday().DateText();
    if (RunEntryDialog(&window, buffer) != fw::IdOk) return;
    if (!AmountAccepted(window, buffer.Amount)) continue;

    // A blank row is a check row: IsDeposit false, DepositAmount blank.
    RegisterRow row = BlankRow();
    row.Number = buffer.Number;
    row.Date = StoredDate(buffer.Date);
    row.Description = buffer.Description;
    row.CheckAmount = buffer.Amount;
    row.InUse = true;
    row.Cleared = false;
    AppendEntryRow(window, row);
    return;
  }
}

}  // namespace penwick
