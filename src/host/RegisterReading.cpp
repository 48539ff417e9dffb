#include "RegisterReading.h"

#include "CommandHost.h"
#include "document/Document.h"
#include "framework/MessageBox.h"
#include "framework/ProgramInfo.h"
#include "framework/Styles.h"
#include "storage/RegisterFileIo.h"

namespace penwick {

std::optional<Register> ReadRegisterFor(CommandHost& host, const std::string& path,
                                        FileStamp* stamp) {
  // Read into a copy, so that a failed read changes nothing; flags a damaged
  // file leaves unread keep the values they have now.
  Register loaded = host.Doc().Reg();
  Result<FileStamp> result = LoadRegisterFile(path, loaded);
  if (!result) {
    TellFileError(host, "The register could not be read from", path, result.Error());
    return std::nullopt;
  }
  // A count of 0 is what Save writes before any register was started: no
  // opening row, so the next check or deposit asks for one first.
  loaded.SetRegisterOpen(loaded.RowCount() > 0);
  if (stamp) *stamp = std::move(result.Value());
  return loaded;
}

void TellFileError(CommandHost& host, const std::string& what, const std::string& path,
                   const std::string& error, const char* caption) {
  fw::MessageBox(&host.Owner(), what + "\r\n" + path + "\r\n\r\n" + error,
                 caption ? caption : fw::Program().DisplayName.c_str(),
                 fw::kMbOk | fw::kMbIconExclamation);
}

}  // namespace penwick
