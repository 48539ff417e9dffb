#pragma once
// The jobs of ours that were made on a scheduler and then failed or were
// given up, kept until they are cancelled there, so that the queue never
// keeps a half-made job of ours (the scheduler holds such a job for good).
// A thread of its own tries each one again about every second, on its own
// connection, so that a job is cancelled as soon as its scheduler answers
// again; the next print or setup command on that scheduler cancels them
// first, on its own connection (LookUpDest). Jobs still kept when the
// program ends get one last short try.

#include <string>
#include <vector>

namespace printer {

class SchedulerLink;

// Keeps job `jobId` of the scheduler and the user of the calling thread
// (libcups's cupsServer(), cupsUser()) for cancelling, and starts at once.
void CancelLater(int jobId);

// Cancels on `link` every kept job of the link's scheduler, each a request
// under its own deadline; what does not succeed stays kept.
void CancelKeptJobs(SchedulerLink& link);

// The ids of the jobs still kept, of every scheduler.
std::vector<int> KeptJobIds();

// Cancels job `jobId` as `user`: true when the scheduler answered (it has
// cancelled the job, or the job had already ended).
bool CancelJobOn(SchedulerLink& link, int jobId, const std::string& user);

}  // namespace printer
