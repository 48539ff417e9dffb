#include "KeptJobs.h"

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "SchedulerLink.h"

namespace printer {
namespace {

struct KeptJob {
  std::string Server;
  int Port = 0;
  http_encryption_t Encryption = HTTP_ENCRYPTION_IF_REQUESTED;
  std::string User;
  int Id = 0;
};

bool sameScheduler(const KeptJob& a, const KeptJob& b) {
  return a.Server == b.Server && a.Port == b.Port;
}

bool sameJob(const KeptJob& a, const KeptJob& b) {
  return sameScheduler(a, b) && a.Id == b.Id;
}

struct KeptJob;
bool Cancel(SchedulerLink& link, const KeptJob& job);

class Canceller {
 public:
  ~Canceller() {
    {
      const std::lock_guard lock(mutex_);
      ending_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Keep(KeptJob job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
  }

  std::vector<KeptJob> Of(const KeptJob& scheduler) {
    const std::lock_guard lock(mutex_);
    std::vector<KeptJob> mine;
    for (const KeptJob& job : jobs_)
      if (sameScheduler(job, scheduler)) mine.push_back(job);
    return mine;
  }

  void Done(const KeptJob& done) {
    const std::lock_guard lock(mutex_);
    std::erase_if(jobs_, [&](const KeptJob& job) { return sameJob(job, done); });
  }

  std::vector<int> Ids() {
    const std::lock_guard lock(mutex_);
    std::vector<int> ids;
    for (const KeptJob& job : jobs_) ids.push_back(job.Id);
    return ids;
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return ending_.load() || !jobs_.empty(); });
      const bool last = ending_;
      const std::vector<KeptJob> jobs = jobs_;
      lock.unlock();
      for (const KeptJob& job : jobs)
        if (TryCancel(job, last)) Done(job);
      lock.lock();
      if (last || (ending_ && jobs_.empty())) return;
      wake_.wait_for(lock, std::chrono::seconds(1), [this] { return ending_.load(); });
    }
  }

  // On this thread's own connection, as the job's user; the last try, at the
  // program's end, waits a second at most.
  bool TryCancel(const KeptJob& job, bool last) {
    cupsSetServer(job.Server.c_str());
    ippSetPort(job.Port);
    cupsSetEncryption(job.Encryption);
    cupsSetUser(job.User.c_str());
    const auto until = SchedulerLink::Clock::now() + std::chrono::seconds(1);
    SchedulerLink link([this, last, until] {
      if (last) return SchedulerLink::Clock::now() < until;
      return !ending_.load();
    });
    return link.Open() && Cancel(link, job);
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<KeptJob> jobs_;
  std::atomic<bool> ending_{false};
  std::thread thread_;
};

Canceller& canceller() {
  static Canceller instance;
  return instance;
}

bool Cancel(SchedulerLink& link, const KeptJob& job) {
  return CancelJobOn(link, job.Id, job.User);
}

KeptJob ofThisThread(int jobId) {
  KeptJob job;
  job.Server = SchedulerAddress();
  job.Port = ippPort();
  job.Encryption = cupsEncryption();
  const char* user = cupsUser();
  job.User = user ? user : "";
  job.Id = jobId;
  return job;
}

}  // namespace

bool CancelJobOn(SchedulerLink& link, int jobId, const std::string& user) {
  ipp_t* request = ippNewRequest(IPP_OP_CANCEL_JOB);
  char uri[HTTP_MAX_URI];
  char resource[32];
  std::snprintf(resource, sizeof resource, "/jobs/%d", jobId);
  httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, resource);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               user.c_str());
  link.BeginRequest();
  ipp_t* answer = cupsDoRequest(link.Http(), request, "/jobs/");
  // Any answer will do: cancelled now, or it had already ended.
  const bool answered = answer || link.FailedRequest() == SchedulerFault::None;
  ippDelete(answer);
  return answered;
}

void CancelLater(int jobId) {
  canceller().Keep(ofThisThread(jobId));
}

void CancelKeptJobs(SchedulerLink& link) {
  for (const KeptJob& job : canceller().Of(ofThisThread(0))) {
    if (!Cancel(link, job)) return;
    canceller().Done(job);
  }
}

std::vector<int> KeptJobIds() {
  return canceller().Ids();
}

}  // namespace printer
