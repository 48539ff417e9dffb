#pragma once
// Restore Backup: the register as one of its backups holds it, read into the
// window as one undoable step. The register keeps its file name and counts
// as changed; nothing is written until a save.

namespace penwick {

class CommandHost;

// 308: the file-open dialog in the register's backups, the newest offered first.
void RestoreBackup(CommandHost& host);
// Greys Restore Backup while the register has no backup.
void ShowRestoreItem(CommandHost& host);

}  // namespace penwick
