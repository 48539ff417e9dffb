#include "JobsToCancel.h"

#include "storage/Backups.h"
#include "storage/PosixFile.h"
#include "printerlayer/KeptJobs.h"

namespace penwick {

void KeepJobsToCancelInStateFolder() {
  const std::string folder = StateFolder();
  const bool usable = !folder.empty() && MakePrivateFolders(folder) == 0;
  printer::KeepJobsToCancelIn(usable ? folder + "/" + kJobsToCancelFile : std::string());
}

}  // namespace penwick
