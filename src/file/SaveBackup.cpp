#include "SaveBackup.h"

#include "core/RegisterFile.h"
#include "document/Document.h"
#include "framework/MessageBox.h"
#include "framework/ProgramInfo.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "storage/AtomicFile.h"
#include "storage/SaveBackup.h"

namespace penwick {

WriteResult SaveWithBackup(const std::string& path, const Register& reg, BackupResult& backup) {
  // Formatted once: the backup compares the old file with it, the save writes it.
  const std::string content = FormatRegisterFile(reg);
  backup = BackupBeforeReplacing(path, content, WallClock::now());
  FileOps ops;
  return WriteFileAtomically(path, content, ops, [&backup](std::string_view) {
    return backup.Ok ? std::string() : backup.Error;
  });
}

void AfterSave(CommandHost& host, const BackupResult& backup) {
  Document& doc = host.Doc();
  doc.UndoHistory().Saved(doc.Reg());
  if (backup.Ok || doc.BackupFailureTold()) return;
  doc.SetBackupFailureTold();
  fw::MessageBox(&host.Owner(),
                 "The register was saved, but its backup could not be written\r\n" + backup.Error,
                 fw::Program().DisplayName, fw::MbOk | fw::MbIconExclamation);
}

}  // namespace penwick
