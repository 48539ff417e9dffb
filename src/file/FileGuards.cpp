/*
 * Puts the two questions that can stand before a register file is opened or overwritten, and takes
 * the file's lock for both. Opening asks when the lock is held elsewhere; saving ignores that
 * outcome and asks when the file has changed since the document's stamp was taken. Each question
 * is a Yes/No box whose answer goes back to the caller as a bool.
 */
#include "FileGuards.h"

#include "document/Document.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/LogCategories.h"
#include "storage/FileStamp.h"

namespace penwick {
namespace {

constexpr const char* kProductName = "Penwick";

bool Ask(CommandHost& host, const char* question) {
  return fw::MessageBox(&host.Owner(), question, kProductName,
                        fw::MbYesNo | fw::MbIconExclamation) == fw::IdYes;
}

// Whether `path` names the file the stamp was taken of: the document's name,
// or another name of the same file.
bool IsStampedFile(const Document& doc, const std::string& path) {
  // Without a file name or a known stamp there is nothing to compare with, so no path counts as
  // the stamped file and MayReplace asks nothing.
  if (doc.NoFileName() || !doc.Stamp().Known) return false;
  return path == doc.FileName() || NamesStampedFile(path, doc.Stamp());
}

}  // namespace

bool LockForOpen(CommandHost& host, const std::string& path, FileLock& lock) {
  FileLock::Outcome outcome;
  lock = FileLock::Take(path, host.Doc().Lock(), outcome);
  // Only Elsewhere leads to the question; `lock` has been assigned by then, whatever the answer.
  if (outcome != FileLock::Outcome::Elsewhere) return true;
  const bool anyway =
      Ask(host, "The register is already open in another window.\r\nOpen it anyway?");
  qCDebug(FileLog) << "open of a register held elsewhere:"
                   << (anyway ? "opened anyway" : "declined");
  return anyway;
}

FileLock LockForSave(const Document& doc, const std::string& path) {
  FileLock::Outcome ignored;
  return FileLock::Take(path, doc.Lock(), ignored);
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
