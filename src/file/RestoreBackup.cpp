#include "RestoreBackup.h"

#include <optional>
#include <string>
#include <vector>

#include "document/Document.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "framework/Window.h"
#include "host/CommandHost.h"
#include "host/RegisterReading.h"
#include "host/UndoableStep.h"
#include "resources/CommandIds.h"
#include "storage/Backups.h"

namespace penwick {
namespace {

constexpr const char* kCaption = "Restore Backup";

// The backups of the document's file, newest first; none while it has no file.
std::vector<std::string> backupsOf(const Document& doc) {
  return doc.NoFileName() ? std::vector<std::string>{} : BackupsOf(doc.FileName());
}

// The dialog's pattern of the register's backups. A pattern ends at a blank
// and reads a bracket as the start of a set: '?' stands in for each blank of
// the register's name, and "[[]" for each bracket.
std::string backupPattern(const std::string& registerPath) {
  std::string pattern;
  for (const char c : BackupPrefix(registerPath)) {
    if (c == ' ')
      pattern += '?';
    else if (c == '[')
      pattern += "[[]";
    else
      pattern += c;
  }
  return pattern + "*.pwk";
}

}  // namespace

void RestoreBackup(CommandHost& host) {
  Document& doc = host.Doc();
  const std::vector<std::string> backups = backupsOf(doc);
  if (backups.empty()) {
    fw::MessageBox(&host.Owner(), "This register has no backups yet", kCaption,
                   fw::MbOk | fw::MbIconInformation);
    return;
  }
  const std::string name = doc.FileName().substr(doc.FileName().rfind('/') + 1);
  // The newest offered first, in the backup folder.
  std::string chosen = backups.front();
  if (fw::FileOpenDialog(&host.Owner(), chosen,
                         {{"Backups of " + name, backupPattern(doc.FileName())}}) != fw::IdOk)
    return;
  std::optional<Register> loaded = ReadRegisterFor(host, chosen);
  if (!loaded) return;

  UndoableStep step(host, kCaption);
  doc.Reg() = *loaded;
  doc.SetChanged(true);
  host.SetScrollPosition(1);
  host.SetCurrentRow(1);
  host.RedrawRows();
  step.Keep();
}

void ShowRestoreItem(CommandHost& host) {
  host.Owner().EnableMenuItem(command::RestoreBackup, !backupsOf(host.Doc()).empty());
}

}  // namespace penwick
