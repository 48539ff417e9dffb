#include "JobsToCancel.h"

#include "printerlayer/KeptJobs.h"
#include "storage/Backups.h"
#include "storage/PosixFile.h"

namespace penwick {

void KeepJobsToCancelInStateFolder() {
  const std::string folder = StateFolder();
  const bool usable = !folder.empty() && MakePrivateFolders(folder) == 0;
  printer::KeepJobsToCancelIn(usable ? folder + "/" + kJobsToCancelFile : std::string());
}

}  // namespace penwick
