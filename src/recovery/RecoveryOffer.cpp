#include "RecoveryOffer.h"

#include <utility>

#include "document/Document.h"
#include "framework/MessageBox.h"
#include "framework/ProgramInfo.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/FileGuards.h"
#include "host/LogCategories.h"
#include "host/RegisterReading.h"
#include "storage/FileStamp.h"
#include "storage/RecoveryCopy.h"
#include "storage/RegisterFileIo.h"

namespace penwick {
namespace {

// What the copy is of: the path as the caption shows it, or a new register.
std::string RegisterName(const LeftCopy& copy) {
  return copy.RegisterPath.empty() ? "a new register" : copy.RegisterPath;
}

}  // namespace

void OfferRecovery(CommandHost& host, const std::string& folder) {
  const std::string program = fw::Program().DisplayName;
  std::vector<LeftCopy> copies = LeftCopies(folder);
  qCDebug(RecoveryLog) << "copies left by ended runs in" << folder.c_str() << ":" << copies.size();
  for (LeftCopy& copy : copies) {
    // Another Penwick started with this one may be offering it already.
    if (!TakeLeftCopy(copy)) continue;
    const int answer = fw::MessageBox(
        &host.Owner(),
        program + " ended before " + RegisterName(copy) + " was saved.\r\nRecover the changes?",
        program, fw::kMbYesNo | fw::kMbIconQuestion);
    qCDebug(RecoveryLog) << "offered" << copy.Path.c_str() << "of" << RegisterName(copy).c_str()
                         << (answer == fw::kIdYes ? ": recover" : ": removed unread");
    if (answer != fw::kIdYes) {
      RemoveLeftCopy(copy);
      continue;
    }
    // Read as Open reads (into a copy of the window's register); told
    // without the copy's own path, which is no business of the user's.
    Register recovered = host.Doc().Reg();
    if (const Result<FileStamp> read = LoadRegisterFile(copy.Path, recovered); !read) {
      qCDebug(RecoveryLog) << "the copy cannot be read; it stays for another try";
      fw::MessageBox(&host.Owner(), "The changes could not be recovered\r\n\r\n" + read.Error(),
                     program, fw::kMbOk | fw::kMbIconExclamation);
      copy.Hold.reset();  // the copy stays for another try
      continue;
    }
    qCDebug(RecoveryLog) << "recovered" << recovered.RowCount() << "rows";
    Document& doc = host.Doc();
    if (copy.RegisterPath.empty()) {
      doc.UnnameFile(kNoFilePattern);
    } else {
      // Guarded as an opened register: its lock (shared with the window's
      // own when it has the same one open), and the file as it is now, so
      // the first save asks when it changed since.
      FileLock lock;
      if (!LockForOpen(host, copy.RegisterPath, lock)) {
        copy.Hold.reset();
        continue;
      }
      doc.NameFile(copy.RegisterPath, std::move(lock), StampOfFile(copy.RegisterPath));
    }
    recovered.SetRegisterOpen(recovered.RowCount() > 0);
    doc.Reg() = recovered;
    doc.SetChanged(true);
    doc.UndoHistory().Clear();
    host.SetScrollPosition(1);
    host.SetCurrentRow(1);
    host.RedrawRows();
    host.UpdateCaption();
    RemoveLeftCopy(copy);
    return;
  }
}

}  // namespace penwick
