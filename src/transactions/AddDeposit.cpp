// Add Deposit (command 203): the entry dialog of Add Check on
// DepositEntryBuffer, which keeps only the last deposit's amount; the deposit
// is appended after the last row in use, stored cleared.
#include "AddEntry.h"
#include "TransactionCommands.h"
#include "document/Document.h"
#include "host/CommandHost.h"

namespace penwick {

void AddDeposit(CommandHost& host) {
  AddEntry(host, host.Doc().Buffers().DepositEntryBuffer,
           {"Check register is FULL", "Penwick",
            // Number, description, date and memo are offered afresh each
            // time; the amount is the last deposit's.
            [&host](EntryBuffer& buffer) {
              buffer.Number = std::string(kNotACheckNumber);
              buffer.Description = std::string(kDepositDescription);
              buffer.Date = host.GetToday().DateText();
              buffer.Memo.clear();
            },
            [](const EntryBuffer& buffer) {
              RegisterRow row = EntryRow(buffer);  // CheckAmount stays blank
              row.DepositAmount = buffer.Amount;
              row.IsDeposit = true;
              row.Cleared = true;
              return row;
            },
            "Add Deposit", true});
}

}  // namespace penwick
