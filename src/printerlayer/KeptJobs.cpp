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
  int Id = 0;  // 0: a job asked for that the scheduler did not answer for
  // For a job without an id: what it was asked as, and when.
  std::string Printer;
  std::string Title;
  long long AskedAt = 0;
  int Answers = 0;  // how often the scheduler has answered the search for it
};

// A scheduler that was frozen takes up the requests it had kept in any
// order: the search for a job without an id goes on for this many answers.
constexpr int kSearches = 3;

// The jobs this process is making right now, by scheduler: never half-made.
std::mutex gLiveMutex;
std::vector<std::pair<std::string, int>> gLive;

bool isLive(const std::string& server, int id) {
  const std::lock_guard lock(gLiveMutex);
  return std::find(gLive.begin(), gLive.end(), std::pair(server, id)) != gLive.end();
}

bool sameScheduler(const KeptJob& a, const KeptJob& b) {
  return a.Server == b.Server && a.Port == b.Port;
}

bool sameJob(const KeptJob& a, const KeptJob& b) {
  return sameScheduler(a, b) && a.Id == b.Id && a.Title == b.Title && a.AskedAt == b.AskedAt;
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

  // One more answer to the search for a job without an id: true once it is over.
  bool Searched(const KeptJob& searched) {
    const std::lock_guard lock(mutex_);
    for (KeptJob& job : jobs_)
      if (sameJob(job, searched)) return ++job.Answers >= kSearches;
    return true;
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

std::string printerUri(const std::string& printer) {
  char uri[HTTP_MAX_URI];
  httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                  ("/printers/" + printer).c_str());
  return uri;
}

// The jobs of `job`'s user, printer and title that the scheduler holds
// half-made (held, their document still to come) since the job was asked
// for, and that this process is not making; false when it does not answer.
bool findHalfMade(SchedulerLink& link, const KeptJob& job, std::vector<int>& ids) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
  const std::string uri = printerUri(job.Printer);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               job.User.c_str());
  ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr,
               "not-completed");
  link.BeginRequest();
  ipp_t* answer = cupsDoRequest(link.Http(), request, "/");
  if (!answer) return link.FailedRequest() == SchedulerFault::None;
  int id = 0;
  bool titled = false;
  bool incoming = false;
  long long made = 0;
  const auto take = [&] {
    if (id > 0 && titled && incoming && made + 2 >= job.AskedAt && !isLive(job.Server, id))
      ids.push_back(id);
    id = 0;
    titled = incoming = false;
    made = 0;
  };
  for (ipp_attribute_t* a = ippFirstAttribute(answer); a; a = ippNextAttribute(answer)) {
    const char* name = ippGetName(a);
    if (!name) {
      take();  // the end of one job's attributes
      continue;
    }
    const std::string_view attribute(name);
    if (attribute == "job-id") id = ippGetInteger(a, 0);
    if (attribute == "time-at-creation") made = ippGetInteger(a, 0);
    if (attribute == "job-name")
      titled = ippGetString(a, 0, nullptr) && job.Title == ippGetString(a, 0, nullptr);
    if (attribute == "job-state-reasons")
      for (int i = 0; i < ippGetCount(a); ++i)
        if (const char* reason = ippGetString(a, i, nullptr); reason && std::string_view(reason) == "job-incoming")
          incoming = true;
  }
  take();
  ippDelete(answer);
  return true;
}

// True when the job is done with: cancelled, or (without an id) searched for
// often enough.
bool Cancel(SchedulerLink& link, const KeptJob& job) {
  if (job.Id > 0) return CancelJobOn(link, job.Id, job.User);
  std::vector<int> ids;
  if (!findHalfMade(link, job, ids)) return false;
  for (const int id : ids)
    if (!CancelJobOn(link, id, job.User)) return false;
  return canceller().Searched(job);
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

void CancelLaterUnanswered(const std::string& printer, const std::string& title,
                           long long askedAt) {
  KeptJob job = ofThisThread(0);
  job.Printer = printer;
  job.Title = title;
  job.AskedAt = askedAt;
  canceller().Keep(std::move(job));
}

void KeepLive(int jobId) {
  const std::lock_guard lock(gLiveMutex);
  gLive.emplace_back(SchedulerAddress(), jobId);
}

void EndLive(int jobId) {
  const std::lock_guard lock(gLiveMutex);
  std::erase(gLive, std::pair(SchedulerAddress(), jobId));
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
