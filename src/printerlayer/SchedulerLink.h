#pragma once
// One connection to the print scheduler (libcups's server: CUPS_SERVER, the
// user's client.conf, else the local one) on which every request has a
// deadline for the whole request, and a wait procedure that runs while the
// request waits. It tells a scheduler that answered (even with an error)
// from one that did not answer in time, gave an answer that cannot be read,
// or cannot be reached, with what happened.
//
// How the wait works, and why so: each libcups call of a request runs on the
// link's own thread (RequestThread), while the thread that made the link
// waits for it and runs the wait procedure every 20 ms (for a job, the abort
// procedure: the application's messages are dispatched, so the window
// repaints and the abort dialog's Cancel works). At the deadline, or when
// the wait procedure gives the request up, that thread shuts the request's
// socket down (RequestSocket), so that libcups returns at once whatever the
// scheduler sends: silence, a byte a second, or a byte every few
// milliseconds without end. libcups itself cannot be trusted with the wait:
// it gives control back only after a pause in the answer, and the reader of
// an answer's body gives up after one pause of its own timeout. Time spent
// in the wait procedure does not count against the deadline: it is ours,
// not the scheduler's. No window is touched from the link's thread, and
// libcups's last error, which it keeps per thread, is read back for the
// caller (LastError).
//
// No Qt here: the wait procedure is the caller's.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "RequestSocket.h"

typedef struct _http_s http_t;  // NOLINT(bugprone-reserved-identifier): libcups's own name
typedef struct _ipp_s ipp_t;    // NOLINT(bugprone-reserved-identifier): libcups's own name

namespace printer {

class RequestThread;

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

// A new request `operation` (an ipp_op_t) about job `jobId` on the
// scheduler, made as `user`; the caller sends it.
ipp_t* JobRequest(int operation, int jobId, const char* user);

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
  [[nodiscard]] bool Open();
  // For reading the connection's state between requests.
  http_t* Http() const { return http_; }

  // Runs `call`, one libcups call on the connection (given to it), as one
  // request under its own deadline, and returns what it returns, or nothing
  // when the request missed its deadline or was given up: whatever libcups
  // made of a connection shut down under it is no answer (its "successful"
  // status included). What the call captures stays the caller's and is used
  // until it returns. Every libcups call that talks to the scheduler goes
  // through here. Not re-entrant: the wait procedure makes no request on
  // the same link. `what` names the request in penwick.print.
  template <typename Call>
  [[nodiscard]] auto Request(const char* what, Call&& call) {
    std::optional<std::invoke_result_t<Call&, http_t*>> result;
    Begin(what);
    Await([&] { result = call(http_); });
    if (missed_ || givenUp_) result.reset();
    return result;
  }

  // The next part of the request under way (one IPP request that takes
  // several libcups calls, such as a document sent in chunks), as Request
  // does but under the deadline the request began with.
  template <typename Call>
  [[nodiscard]] auto ContinueRequest(Call&& call) {
    std::optional<std::invoke_result_t<Call&, http_t*>> result;
    if (missed_ || givenUp_) return result;
    Await([&] { result = call(http_); });
    if (missed_ || givenUp_) result.reset();
    return result;
  }

  // After a request on the link failed: how the scheduler failed it (None
  // when it answered with an error of its own), kept in Problem().
  SchedulerFault FailedRequest();
  const SchedulerProblem& Problem() const { return problem_; }
  // libcups's last error after the latest request, and its text.
  int LastError() const { return lastError_; }
  const std::string& LastErrorText() const { return lastErrorText_; }

 private:
  // The deadline of the next request, `what`, starts.
  void Begin(const char* what);
  // Runs `call` on the link's thread and waits for it, as Request says; a
  // call made while another waits is given up.
  void Await(const std::function<void()>& call);
  // While a request waits: runs the wait procedure once a wait slice has
  // passed since it last ran; false once the deadline has passed or the
  // wait procedure has given the request up.
  bool KeepWaiting();
  static int OnTimeout(http_t* http, void* self);
  [[nodiscard]] bool Probe(std::string& reason);
  // Keeps why Open failed: it was given up, missed its deadline, or `reason`.
  bool NotOpened(const std::string& reason);

  WaitProcedure wait_;
  http_t* http_ = nullptr;
  std::unique_ptr<RequestThread> thread_;
  RequestSocket socket_;
  std::atomic<bool> cut_{false};  // the request's socket was shut down
  bool awaiting_ = false;
  Clock::time_point deadline_;
  Clock::time_point waitedAt_;  // when the wait procedure last ran
  bool missed_ = false;
  bool givenUp_ = false;
  const char* what_ = "";    // the request, for the log
  Clock::time_point began_;  // when it began
  SchedulerProblem problem_;
  int lastError_ = 0;
  std::string lastErrorText_;
};

}  // namespace printer
