#include "KeptJobs.h"

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "CupsLibrary.h"
#include "JobsToCancelFile.h"
#include "PrintLog.h"
#include "SchedulerLink.h"

namespace printer {
namespace {

bool sameScheduler(const JobRecord& a, const JobRecord& b) {
  return a.Server == b.Server && a.Port == b.Port;
}

bool cancel(SchedulerLink& link, const JobRecord& job);

class Canceller {
 public:
  // The library first, so that it outlives the last try at the program's end
  // (statics go in the reverse order of their making).
  Canceller() { LoadCupsLibrary(); }
  ~Canceller() {
    {
      const std::lock_guard lock(mutex_);
      ending_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void SetFile(const std::string& path) {
    const std::lock_guard lock(mutex_);
    path_ = path;
  }

  JobsToCancelFile File() {
    const std::lock_guard lock(mutex_);
    return JobsToCancelFile(path_);
  }

  // Keeps `job` (once), and starts trying.
  void Keep(JobRecord job) {
    {
      const std::lock_guard lock(mutex_);
      if (std::none_of(jobs_.begin(), jobs_.end(),
                       [&](const JobRecord& kept) { return SameJob(kept, job); }))
        jobs_.push_back(std::move(job));
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
  }

  std::vector<JobRecord> Of(const JobRecord& scheduler) {
    const std::lock_guard lock(mutex_);
    std::vector<JobRecord> mine;
    for (const JobRecord& job : jobs_)
      if (sameScheduler(job, scheduler)) mine.push_back(job);
    return mine;
  }

  void Done(const JobRecord& done) {
    File().Remove(done);
    const std::lock_guard lock(mutex_);
    std::erase_if(jobs_, [&](const JobRecord& job) { return SameJob(job, done); });
  }

  std::vector<int> Ids() {
    const std::lock_guard lock(mutex_);
    std::vector<int> ids;
    ids.reserve(jobs_.size());
    for (const JobRecord& job : jobs_) ids.push_back(job.Id);
    return ids;
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return ending_.load() || !jobs_.empty(); });
      const bool last = ending_;
      const std::vector<JobRecord> jobs = jobs_;
      lock.unlock();
      for (const JobRecord& job : jobs)
        if (TryCancel(job, last)) Done(job);
      lock.lock();
      if (last || (ending_ && jobs_.empty())) return;
      wake_.wait_for(lock, std::chrono::seconds(1), [this] { return ending_.load(); });
    }
  }

  // On this thread's own connection, as the job's user; the last try, at the
  // program's end, waits a second at most.
  bool TryCancel(const JobRecord& job, bool last) {
    cupsSetServer(job.Server.c_str());
    ippSetPort(job.Port);
    cupsSetEncryption(static_cast<http_encryption_t>(job.Encryption));
    cupsSetUser(job.User.c_str());
    const auto until = SchedulerLink::Clock::now() + std::chrono::seconds(1);
    SchedulerLink link([this, last, until] {
      if (last) return SchedulerLink::Clock::now() < until;
      return !ending_.load();
    });
    return link.Open() && cancel(link, job);
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::string path_;
  std::vector<JobRecord> jobs_;
  std::atomic<bool> ending_{false};
  std::thread thread_;
};

Canceller& canceller() {
  static Canceller instance;
  return instance;
}

JobRecord ofThisThread(int jobId, const std::string& title = {}) {
  JobRecord job;
  job.Run = ThisRun();
  job.Server = SchedulerAddress();
  job.Port = ippPort();
  job.Encryption = cupsEncryption();
  const char* user = cupsUser();
  job.User = user ? user : "";
  job.Id = jobId;
  job.Title = title;
  return job;
}

// Whether the job still waits to be cancelled: it has not ended and is ours
// (its title); false too when the scheduler did not answer (`answered`).
bool stillToCancel(SchedulerLink& link, const JobRecord& job, bool& answered) {
  ipp_t* request = JobRequest(IPP_OP_GET_JOB_ATTRIBUTES, job.Id, job.User.c_str());
  static const char* const kWanted[] = {"job-name", "job-state"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                kWanted);
  ipp_t* answer = link.Request("Get-Job-Attributes of a job to cancel", [request](http_t* http) {
    return cupsDoRequest(http, request, "/");
  });
  answered = answer || link.FailedRequest() == SchedulerFault::None;
  ipp_attribute_t* name = answer ? ippFindAttribute(answer, "job-name", IPP_TAG_NAME) : nullptr;
  ipp_attribute_t* state = answer ? ippFindAttribute(answer, "job-state", IPP_TAG_ENUM) : nullptr;
  const char* title = name ? ippGetString(name, 0, nullptr) : nullptr;
  const bool waits =
      title && job.Title == title && state && ippGetInteger(state, 0) < IPP_JSTATE_CANCELED;
  ippDelete(answer);
  return waits;
}

// True when the scheduler answered: it has cancelled the job, or the job had
// ended or is not ours.
bool cancel(SchedulerLink& link, const JobRecord& job) {
  bool answered = false;
  if (!stillToCancel(link, job, answered)) return answered;
  ipp_t* request = JobRequest(IPP_OP_CANCEL_JOB, job.Id, job.User.c_str());
  ipp_t* answer = link.Request(
      "Cancel-Job", [request](http_t* http) { return cupsDoRequest(http, request, "/jobs/"); });
  // Any answer will do: cancelled now, or it had ended meanwhile.
  answered = answer || link.FailedRequest() == SchedulerFault::None;
  ippDelete(answer);
  qCDebug(PrintLog) << "job" << job.Id << (answered ? "cancelled" : "still to cancel: no answer");
  return answered;
}

}  // namespace

void KeepJobsToCancelIn(const std::string& path) {
  canceller().SetFile(path);
}

void JobMade(int jobId, const std::string& title) {
  const bool noted = canceller().File().Add(ofThisThread(jobId, title));
  qCDebug(PrintLog) << "job" << jobId << "made," << (noted ? "noted" : "not noted")
                    << "as one to cancel until it is whole";
}

void JobWhole(int jobId) {
  canceller().File().Remove(ofThisThread(jobId));
  qCDebug(PrintLog) << "job" << jobId << "whole";
}

void CancelLater(int jobId, const std::string& title) {
  canceller().Keep(ofThisThread(jobId, title));
  qCDebug(PrintLog) << "job" << jobId << "to cancel once the scheduler answers";
}

void CancelKeptJobs(SchedulerLink& link) {
  const JobRecord here = ofThisThread(0);
  // Jobs that runs which have ended left for this scheduler join ours.
  for (JobRecord& job : canceller().File().Read())
    if (sameScheduler(job, here) && job.Run != here.Run && !RunGoing(job.Run))
      canceller().Keep(std::move(job));
  for (const JobRecord& job : canceller().Of(here)) {
    if (!cancel(link, job)) return;
    canceller().Done(job);
  }
}

std::vector<int> KeptJobIds() {
  return canceller().Ids();
}

}  // namespace printer
