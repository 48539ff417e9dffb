#include "KeptJobs.h"

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "CupsLibrary.h"
#include "JobsToCancelFile.h"
#include "PrintLog.h"
#include "SchedulerLink.h"

namespace printer {
namespace {

bool SameScheduler(const JobRecord& a, const JobRecord& b) {
  return a.Server == b.Server && a.Port == b.Port;
}

// What a try to cancel a job came to.
enum class Outcome {
  Unanswered,  // the scheduler did not answer: try again
  Done,        // cancelled, or it had ended or is not ours
  LookAgain,   // a job without number that is not there yet, perhaps not yet made
};

Outcome Cancel(SchedulerLink& link, const JobRecord& job);

// How long a scheduler must have answered that a job without number is not
// there before it is taken as never made: the request that made it may have
// come before ours, unread yet when the scheduler was let go on.
constexpr std::chrono::seconds kSettle{2};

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
      if (SameScheduler(job, scheduler)) mine.push_back(job);
    return mine;
  }

  void Done(const JobRecord& done) {
    File().Remove(done);
    const std::lock_guard lock(mutex_);
    std::erase_if(jobs_, [&](const JobRecord& job) { return SameJob(job, done); });
    std::erase_if(looked_, [&](const auto& look) { return SameJob(look.first, done); });
  }

  // For a job without number that the scheduler answered is not there:
  // whether it has answered so for kSettle (noting the first time).
  bool Settled(const JobRecord& job) {
    const std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    const auto first = std::find_if(looked_.begin(), looked_.end(),
                                    [&](const auto& look) { return SameJob(look.first, job); });
    if (first == looked_.end()) {
      looked_.emplace_back(job, now);
      return false;
    }
    return now - first->second >= kSettle;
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
        if (TryCancel(job, last) == Outcome::Done) Done(job);
      lock.lock();
      if (last || (ending_ && jobs_.empty())) return;
      wake_.wait_for(lock, std::chrono::seconds(1), [this] { return ending_.load(); });
    }
  }

  // On this thread's own connection, as the job's user; the last try, at the
  // program's end, waits a second at most.
  Outcome TryCancel(const JobRecord& job, bool last) {
    cupsSetServer(job.Server.c_str());
    ippSetPort(job.Port);
    cupsSetEncryption(static_cast<http_encryption_t>(job.Encryption));
    cupsSetUser(job.User.c_str());
    const auto until = SchedulerLink::Clock::now() + std::chrono::seconds(1);
    SchedulerLink link([this, last, until] {
      if (last) return SchedulerLink::Clock::now() < until;
      return !ending_.load();
    });
    return link.Open() ? Cancel(link, job) : Outcome::Unanswered;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::string path_;
  std::vector<JobRecord> jobs_;
  std::vector<std::pair<JobRecord, std::chrono::steady_clock::time_point>> looked_;
  std::atomic<bool> ending_{false};
  std::thread thread_;
};

Canceller& TheCanceller() {
  static Canceller instance;
  return instance;
}

JobRecord OfThisThread(int jobId, const std::string& title = {}, long long created = 0) {
  JobRecord job;
  job.Run = ThisRun();
  job.Server = SchedulerAddress();
  job.Port = ippPort();
  job.Encryption = cupsEncryption();
  const char* user = cupsUser();
  job.User = user ? user : "";
  job.Id = jobId;
  job.Title = title;
  job.Created = created;
  return job;
}

// How far the scheduler's time of a job's making may stand from ours: its
// clock and ours, and the time the Create-Job took.
constexpr long long kCreationSlack = 30;

// Whether the scheduler's job of these attributes is `job`: not ended, our
// user's as the scheduler names its owner, of its title, made when it was.
bool IsOurs(ipp_t* answer, const JobRecord& job) {
  ipp_attribute_t* name = ippFindAttribute(answer, "job-name", IPP_TAG_NAME);
  ipp_attribute_t* owner = ippFindAttribute(answer, "job-originating-user-name", IPP_TAG_NAME);
  ipp_attribute_t* state = ippFindAttribute(answer, "job-state", IPP_TAG_ENUM);
  ipp_attribute_t* made = ippFindAttribute(answer, "time-at-creation", IPP_TAG_INTEGER);
  const char* title = name ? ippGetString(name, 0, nullptr) : nullptr;
  const char* user = owner ? ippGetString(owner, 0, nullptr) : nullptr;
  return title && job.Title == title && user && job.User == user && state &&
         ippGetInteger(state, 0) < IPP_JSTATE_CANCELED && made &&
         std::llabs(ippGetInteger(made, 0) - job.Created) <= kCreationSlack;
}

constexpr const char* kJobAttributes[] = {"job-id", "job-name", "job-originating-user-name",
                                          "job-state", "time-at-creation"};

bool CancelById(SchedulerLink& link, const JobRecord& job, int id);

// For a Create-Job that was not answered: cancels the job of ours it may
// have made, one still held for its document.
Outcome CancelUnnumbered(SchedulerLink& link, const JobRecord& job) {
  cups_job_t* jobs = nullptr;
  const std::optional<int> listed = link.Request("Get-Jobs", [&jobs](http_t* http) {
    return cupsGetJobs2(http, &jobs, nullptr, 1, CUPS_WHICHJOBS_ACTIVE);
  });
  const int count = listed.value_or(-1);
  if (count <= 0) {
    cupsFreeJobs(std::max(count, 0), jobs);
    // No list: not answered, or refused (nothing of ours can be found then).
    if (!listed || link.FailedRequest() != SchedulerFault::None) return Outcome::Unanswered;
    if (count < 0) return Outcome::Done;
  }
  std::vector<int> held;
  for (int i = 0; i < count; ++i) {
    const cups_job_t& one = jobs[i];
    if (one.state == IPP_JSTATE_HELD && one.title && job.Title == one.title && one.user &&
        job.User == one.user && std::llabs(one.creation_time - job.Created) <= kCreationSlack)
      held.push_back(one.id);
  }
  cupsFreeJobs(count, jobs);
  for (const int id : held)
    if (!CancelById(link, job, id)) return Outcome::Unanswered;
  if (!held.empty() || TheCanceller().Settled(job)) return Outcome::Done;
  return Outcome::LookAgain;
}

// Whether the job still waits to be cancelled: it has not ended and is ours
// (IsOurs); false too when the scheduler did not answer (`answered`).
bool StillToCancel(SchedulerLink& link, const JobRecord& job, bool& answered) {
  ipp_t* request = JobRequest(IPP_OP_GET_JOB_ATTRIBUTES, job.Id, job.User.c_str());
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kJobAttributes)), nullptr, kJobAttributes);
  ipp_t* answer =
      link.Request("Get-Job-Attributes of a job to cancel",
                   [request](http_t* http) { return cupsDoRequest(http, request, "/"); })
          .value_or(nullptr);
  answered = answer || link.FailedRequest() == SchedulerFault::None;
  const bool waits = answer && IsOurs(answer, job);
  ippDelete(answer);
  return waits;
}

// Cancel-Job for job `id`; true when the scheduler answered: cancelled now,
// or it had ended meanwhile.
bool CancelById(SchedulerLink& link, const JobRecord& job, int id) {
  ipp_t* request = JobRequest(IPP_OP_CANCEL_JOB, id, job.User.c_str());
  ipp_t* answer =
      link.Request("Cancel-Job",
                   [request](http_t* http) { return cupsDoRequest(http, request, "/jobs/"); })
          .value_or(nullptr);
  const bool answered = answer || link.FailedRequest() == SchedulerFault::None;
  ippDelete(answer);
  qCDebug(PrintLog) << "job" << job.Id << (answered ? "cancelled" : "still to cancel: no answer");
  return answered;
}

Outcome Cancel(SchedulerLink& link, const JobRecord& job) {
  if (job.Id == 0) return CancelUnnumbered(link, job);
  bool answered = false;
  if (!StillToCancel(link, job, answered)) return answered ? Outcome::Done : Outcome::Unanswered;
  return CancelById(link, job, job.Id) ? Outcome::Done : Outcome::Unanswered;
}

}  // namespace

void KeepJobsToCancelIn(const std::string& path) {
  TheCanceller().SetFile(path);
}

void JobMade(int jobId, const std::string& title, long long created) {
  const bool noted = TheCanceller().File().Add(OfThisThread(jobId, title, created));
  qCDebug(PrintLog) << "job" << jobId << "made," << (noted ? "noted" : "not noted")
                    << "as one to cancel until it is whole";
}

void JobWhole(int jobId) {
  TheCanceller().File().Remove(OfThisThread(jobId));
  qCDebug(PrintLog) << "job" << jobId << "whole";
}

void CancelLater(int jobId, const std::string& title, long long created) {
  TheCanceller().Keep(OfThisThread(jobId, title, created));
  qCDebug(PrintLog) << "job" << jobId << "to cancel once the scheduler answers";
}

void CancelKeptJobs(SchedulerLink& link) {
  const JobRecord here = OfThisThread(0);
  // Jobs that runs which have ended left for this scheduler join ours.
  for (JobRecord& job : TheCanceller().File().Read())
    if (SameScheduler(job, here) && job.Run != here.Run && !RunGoing(job.Run))
      TheCanceller().Keep(std::move(job));
  for (const JobRecord& job : TheCanceller().Of(here)) {
    const Outcome outcome = Cancel(link, job);
    if (outcome == Outcome::Unanswered) return;
    if (outcome == Outcome::Done) TheCanceller().Done(job);
  }
}

std::vector<int> KeptJobIds() {
  return TheCanceller().Ids();
}

}  // namespace printer
