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
// ended and the scheduler reports it as ours: made for our user (as the
// scheduler names its owner, never as the file does), with the title and
// at the time it was made with; a scheduler whose job numbers began again
// may have given the number to another job. A Create-Job that was not
// answered may still have made a job, whose number is unknown: the job of
// ours with its title, made then and still waiting for its document, is
// cancelled in its place.

#include <string>
#include <vector>

namespace printer {

class SchedulerLink;

// Where the jobs to cancel are kept across runs; empty: in memory only.
void KeepJobsToCancelIn(const std::string& path);

// Job `jobId`, titled `title`, was made at `created` (seconds since the
// epoch) on the scheduler of the calling thread (libcups's cupsServer(),
// cupsUser()): noted in the file. Job 0 is one asked for at `created` and
// not answered.
void JobMade(int jobId, const std::string& title, long long created);
// It is whole on the scheduler: no longer noted.
void JobWhole(int jobId);

// Keeps the job made as `jobId` (0: asked for and not answered) for
// cancelling, and starts at once.
void CancelLater(int jobId, const std::string& title, long long created);

// Cancels on `link` every kept job of the link's scheduler, and those that
// the file keeps for it from runs that have ended, each a request under its
// own deadline; what does not succeed stays kept.
void CancelKeptJobs(SchedulerLink& link);

// The ids of the jobs still kept in memory, of every scheduler.
std::vector<int> KeptJobIds();

}  // namespace printer
