#pragma once
// Where the print commands keep the print jobs still to cancel across runs
// (printerlayer/KeptJobs.h): the file "print-jobs-to-cancel" in the user's
// state folder, which is made (for this user only) when it is missing.
// Without a state folder they are kept in memory only.

namespace penwick {

inline constexpr const char* kJobsToCancelFile = "print-jobs-to-cancel";

// Called by each print command before it asks the scheduler anything.
void KeepJobsToCancelInStateFolder();

}  // namespace penwick
