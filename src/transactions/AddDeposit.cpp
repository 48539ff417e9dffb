// Add Deposit (command 203): the entry dialog of Add Check on
// DepositEntryBuffer, which keeps only the last deposit's amount; the deposit
// is appended after the last row in use, stored cleared.
#include "EntryDialog.h"
#include "NewRow.h"
#include "TransactionCommands.h"
#include "app/MainWindow.h"
#include "file/FileCommands.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"

namespace penwick {

void AddDeposit(MainWindow& window) {
  Register& reg = window.Reg();
  if (reg.RowCount() >= kMaxRows) {
    fw::MessageBox(&window, "Check register is FULL", "Penwick", fw::MbOk);
    return;
  }
  if (!reg.RegisterOpen()) {
    New(window);
    return;
  }

  EntryBuffer& buffer = window.Buffers.DepositEntryBuffer;
  for (;;) {
    // Number, description and date are offered afresh each time, also after a
    // refused amount; the amount stays as typed.
    buffer.Number = std::string(kNotACheckNumber);
    buffer.Description = std::string(kDepositDescription);
    buffer.Date = window.GetToday().DateText();
    if (RunEntryDialog(&window, buffer) != fw::IdOk) return;
    if (!AmountAccepted(window, buffer.Amount)) continue;

    RegisterRow row = BlankRow();  // CheckAmount stays blank
    row.Number = buffer.Number;
    row.Date = StoredDate(buffer.Date);
    row.Description = buffer.Description;
    row.DepositAmount = buffer.Amount;
    row.InUse = true;
    row.IsDeposit = true;
    row.Cleared = true;
    AppendEntryRow(window, row);
    return;
  }
}

}  // namespace penwick
