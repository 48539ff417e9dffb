/*
 * Refreshes the edit, restore and row items by passing one host to each.
 */
#include "ItemStates.h"

#include "edit/EditCommands.h"
#include "file/RestoreBackup.h"
#include "transactions/TransactionCommands.h"

namespace penwick {

void ShowItemStates(CommandHost& host) {
  ShowEditItems(host);
  ShowRestoreItem(host);
  ShowRowItems(host);
}

}  // namespace penwick
