#include "RecoveryOffer.h"

#include <optional>

#include "document/Document.h"
#include "framework/MessageBox.h"
#include "framework/ProgramInfo.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/LogCategories.h"
#include "host/RegisterReading.h"
#include "storage/RecoveryCopy.h"

namespace penwick {
namespace {

// What the copy is of: the path as the caption shows it, or a new register.
std::string registerName(const LeftCopy& copy) {
  return copy.RegisterPath.empty() ? "a new register" : copy.RegisterPath;
}

}  // namespace

void OfferRecovery(CommandHost& host, const std::string& folder) {
  const std::string program = fw::Program().DisplayName;
  const std::vector<LeftCopy> copies = LeftCopies(folder);
  qCDebug(RecoveryLog) << "copies left by ended runs in" << folder.c_str() << ":" << copies.size();
  for (const LeftCopy& copy : copies) {
    const int answer = fw::MessageBox(
        &host.Owner(),
        program + " ended before " + registerName(copy) + " was saved.\r\nRecover the changes?",
        program, fw::MbYesNo | fw::MbIconQuestion);
    qCDebug(RecoveryLog) << "offered" << copy.Path.c_str() << "of" << registerName(copy).c_str()
                         << (answer == fw::IdYes ? ": recover" : ": removed unread");
    if (answer != fw::IdYes) {
      RemoveLeftCopy(copy);
      continue;
    }
    std::optional<Register> recovered = ReadRegisterFor(host, copy.Path);
    if (!recovered) {
      qCDebug(RecoveryLog) << "the copy cannot be read; it stays for another try";
      continue;  // told
    }
    qCDebug(RecoveryLog) << "recovered" << recovered->RowCount() << "rows";
    Document& doc = host.Doc();
    doc.Reg() = *recovered;
    if (copy.RegisterPath.empty())
      doc.UnnameFile(kNoFilePattern);
    else
      doc.NameFile(copy.RegisterPath);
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
