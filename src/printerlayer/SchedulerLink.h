#pragma once
// One connection to the print scheduler (libcups's server: CUPS_SERVER, the
// user's client.conf, else the local one) on which every request has a
// deadline for the whole request, and a wait procedure that runs while the
// request waits. It tells a scheduler that answered (even with an error)
// from one that did not answer in time, gave an answer that cannot be read,
// or cannot be reached, with what happened.
//
// How the wait works, and why so: libcups waits for the scheduler in poll()
// and calls a connection's timeout callback each time one wait slice passes
// without a byte. The link makes that slice short and its callback runs the
// wait procedure (for a job, the abort procedure: the application's messages
// are dispatched, so the window repaints and the abort dialog's Cancel works)
// and ends the request once its deadline has passed or the wait procedure
// gives it up. The request never leaves the thread that owns the windows, so
// no window is touched from another thread and libcups's per-thread state
// (the user, the server, the last error) stays where the caller set it. Time
// spent in the wait procedure does not count against the deadline: it is
// ours, not the scheduler's. A scheduler sending one byte a second still
// misses its deadline; one that never pauses for a slice would not, and is
// no scheduler.
//
// No Qt here: the wait procedure is the caller's.

#include <chrono>
#include <functional>
#include <string>

typedef struct _http_s http_t;  // NOLINT(bugprone-reserved-identifier): libcups's own name

namespace printer {

// How the scheduler failed a request.
enum class SchedulerFault {
  None,         // it answered (perhaps with an error of its own)
  NoAnswer,     // no whole answer before the deadline
  Unreadable,   // it answered with something that is not an answer
  Unreachable,  // no connection, or the connection closed: Reason says why
  GivenUp,      // the wait procedure gave the request up (the user cancelled)
};

struct SchedulerProblem {
  SchedulerFault Fault = SchedulerFault::None;
  std::string Reason;  // for Unreachable
};

// The scheduler's address as libcups names it (the CUPS_SERVER value when
// it is set).
std::string SchedulerAddress();

// The URI of destination `name` on the scheduler, for its requests.
std::string PrinterUri(const std::string& name);

class SchedulerLink {
 public:
  using Clock = std::chrono::steady_clock;
  // Called while a request waits; false gives the request up.
  using WaitProcedure = std::function<bool()>;
  static constexpr std::chrono::milliseconds kRequestDeadline{4000};

  explicit SchedulerLink(WaitProcedure wait);
  ~SchedulerLink();
  SchedulerLink(const SchedulerLink&) = delete;
  SchedulerLink& operator=(const SchedulerLink&) = delete;

  // Connects, within one deadline; false with Problem() set.
  bool Open();
  http_t* Http() const { return http_; }

  // Starts the deadline of the next request on Http(). Every libcups call on
  // the link is one request: call this before it.
  void BeginRequest();
  // After a libcups call on the link failed: how the scheduler failed it
  // (None when it answered with an error of its own), kept in Problem().
  SchedulerFault FailedRequest();
  const SchedulerProblem& Problem() const { return problem_; }

 private:
  static int OnWait(http_t* http, void* self);
  bool Waited();
  bool Expired() const { return Clock::now() >= deadline_; }
  bool Probe(std::string& reason);

  WaitProcedure wait_;
  http_t* http_ = nullptr;
  Clock::time_point deadline_;
  bool missed_ = false;
  bool givenUp_ = false;
  SchedulerProblem problem_;
};

}  // namespace printer
