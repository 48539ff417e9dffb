// Add Check (command 201): the entry dialog on CheckEntryBuffer,
// which keeps the last check's number, payee and amount; the check is
// appended after the last row in use.
#include "AddEntry.h"
#include "TransactionCommands.h"
#include "document/Document.h"
#include "host/CommandHost.h"

namespace penwick {

void AddCheck(CommandHost& host) {
  AddEntry(host, host.Doc().Buffers().CheckEntryBuffer,
           {"check register is full", " ",
            // The date and the memo line are set afresh; the number, payee and
            // amount are the last check's.
            [&host](EntryBuffer& buffer) {
              buffer.Date = host.GetToday().DateText();
              buffer.Memo.clear();
            },
            [](const EntryBuffer& buffer) {
              // A blank row is a check row: IsDeposit false, DepositAmount blank.
              RegisterRow row = EntryRow(buffer);
              row.CheckAmount = buffer.Amount;
              row.Cleared = false;
              return row;
            },
            "Add Check"});
}

}  // namespace penwick
