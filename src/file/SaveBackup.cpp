/*
 * Saves a register together with a backup of the file it replaces, then settles the document's
 * state after the save. The backup is tried first and its result is kept apart from the write's,
 * so its failure stops the write only where the atomic writer runs the check handed to it.
 */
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

SaveWithBackupResult SaveWithBackup(const std::string& path, const Register& reg) {
  // Formatted once: the backup compares the old file with it, the save writes it.
  const std::string content = FormatRegisterFile(reg);
  Result<std::string> backup = BackupBeforeReplacing(path, content, WallClock::now());
  FileOps ops;
  Result<FileStamp> written =
      WriteFileAtomically(path, content, ops, [&backup](std::string_view) -> Result<> {
        if (!backup) return Failure{backup.Error()};
        return {};
      });
  // The check above holds `backup` by reference, so it is moved out only once the write is over.
  return {std::move(written), std::move(backup)};
}

void AfterSave(CommandHost& host, const Result<std::string>& backup) {
  Document& doc = host.Doc();
  doc.UndoHistory().Saved(doc.Reg());
  if (backup || doc.BackupFailureTold()) return;
  doc.SetBackupFailureTold();
  fw::MessageBox(&host.Owner(),
                 "The register was saved, but its backup could not be written\r\n" + backup.Error(),
                 fw::Program().DisplayName, fw::kMbOk | fw::kMbIconExclamation);
}

}  // namespace penwick
