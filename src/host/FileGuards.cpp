#include "FileGuards.h"

#include "CommandHost.h"
#include "document/Document.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/LogCategories.h"
#include "storage/FileStamp.h"

namespace penwick {
namespace {

constexpr const char* kProductName = "Penwick";

bool Ask(CommandHost& host, const char* question) {
  return fw::MessageBox(&host.Owner(), question, kProductName,
                        fw::kMbYesNo | fw::kMbIconExclamation) == fw::kIdYes;
}

// Whether `path` names the file the stamp was taken of: the document's name,
// or another name of the same file.
bool IsStampedFile(const Document& doc, const std::string& path) {
  if (doc.NoFileName() || !doc.Stamp().Known) return false;
  return path == doc.FileName() || NamesStampedFile(path, doc.Stamp());
}

// The lock of `path`; a lock that cannot be taken for a reason other than a
// folder where no lock file can be made is told once for the window.
FileLock TakeLock(CommandHost& host, const std::string& path, FileLock::Outcome& outcome) {
  std::string reason;
  FileLock lock = FileLock::Take(path, host.Doc().Lock(), outcome, reason);
  Document& doc = host.Doc();
  if (outcome == FileLock::Outcome::Failed && !doc.LockFailureTold()) {
    doc.SetLockFailureTold();
    fw::MessageBox(&host.Owner(),
                   "This register cannot be locked against other windows\r\n" + reason,
                   kProductName, fw::kMbOk | fw::kMbIconExclamation);
  }
  return lock;
}

}  // namespace

bool LockForOpen(CommandHost& host, const std::string& path, FileLock& lock) {
  FileLock::Outcome outcome;
  lock = TakeLock(host, path, outcome);
  if (outcome != FileLock::Outcome::Elsewhere) return true;
  const bool anyway =
      Ask(host, "The register is already open in another window.\r\nOpen it anyway?");
  qCDebug(FileLog) << "open of a register held elsewhere:"
                   << (anyway ? "opened anyway" : "declined");
  return anyway;
}

FileLock LockForSave(CommandHost& host, const std::string& path) {
  FileLock::Outcome ignored;
  return TakeLock(host, path, ignored);
}

bool MayReplace(CommandHost& host, const std::string& path) {
  const Document& doc = host.Doc();
  if (!IsStampedFile(doc, path)) {
    qCDebug(FileLog) << "save to" << path.c_str() << ": not the file this window read or wrote";
    return true;
  }
  if (!ChangedSince(path, doc.Stamp())) return true;
  const bool replace = Ask(host,
                           "The register was changed outside this window.\r\n"
                           "Replace it with this window's register?");
  qCDebug(FileLog) << "save over a file changed outside:" << (replace ? "replaced" : "declined");
  return replace;
}

}  // namespace penwick
