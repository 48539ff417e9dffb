#include "JobsToCancel.h"

#include <cstdio>
#include "printerlayer/KeptJobs.h"

#include "storage/PrivateFiles.h"

namespace penwick {

void KeepJobsToCancelInStateFolder() {
  const Result<std::string> folder = StateSubfolder("");
  // Off for the run in a folder another user could reach; said once.
  static bool told = false;
  if (!folder && !told) {
    told = true;
    std::fprintf(stderr, "penwick: %s; print jobs cut off will not be cancelled\n",
                 folder.Error().c_str());
  }
  printer::KeepJobsToCancelIn(folder ? folder.Value() + "/" + kJobsToCancelFile : std::string());
}

}  // namespace penwick
