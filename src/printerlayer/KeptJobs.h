#pragma once
// The jobs of ours that were made on a scheduler and then failed or were
// given up, kept until they are cancelled there, so that the queue never
// keeps a half-made job of ours (the scheduler holds such a job for good).
// A thread of its own tries each one again about every second, on its own
// connection, so that a job is cancelled as soon as its scheduler answers
// again; the next print or setup command on that scheduler cancels them
// first, on its own connection (LookUpDefaultDest). Jobs still kept when the
// program ends get one last short try.
//
// Every job made is also noted in the file of jobs to cancel, when the
// program names one (KeepJobsToCancelIn), until it is whole or cancelled: a
// run that ends with jobs it could not cancel, or is killed in the middle of
// a job, leaves them there, and the next print or setup command of a later
// run cancels them with its own. A job is cancelled only while it has not
// ended and still has the title it was made with: a scheduler whose job
// numbers began again may have given the number to another job.

#include <string>
#include <vector>

namespace printer {

class SchedulerLink;

// Where the jobs to cancel are kept across runs; empty: in memory only.
void KeepJobsToCancelIn(const std::string& path);

// Job `jobId`, titled `title`, was made on the scheduler of the calling
// thread (libcups's cupsServer(), cupsUser()): noted in the file.
void JobMade(int jobId, const std::string& title);
// It is whole on the scheduler: no longer noted.
void JobWhole(int jobId);

// Keeps the job made as `jobId` for cancelling, and starts at once.
void CancelLater(int jobId, const std::string& title);

// Cancels on `link` every kept job of the link's scheduler, and those that
// the file keeps for it from runs that have ended, each a request under its
// own deadline; what does not succeed stays kept.
void CancelKeptJobs(SchedulerLink& link);

// The ids of the jobs still kept in memory, of every scheduler.
std::vector<int> KeptJobIds();

}  // namespace printer
