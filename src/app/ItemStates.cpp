/*
 * Refreshes the edit items, then the restore item, through one host.
 */
#include "ItemStates.h"

#include "edit/EditCommands.h"
#include "file/RestoreBackup.h"

namespace penwick {

void ShowItemStates(CommandHost& host) {
  ShowEditItems(host);
  ShowRestoreItem(host);
}

}  // namespace penwick
