#include "SchedulerLink.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "CupsLibrary.h"
#include "PrintLog.h"
#include "RequestThread.h"

namespace printer {
namespace {

// How often the wait procedure runs: often enough that the window repaints
// without a visible pause.
constexpr std::chrono::milliseconds kWaitSlice{20};
constexpr int kWaitSliceMs = static_cast<int>(kWaitSlice.count());
// libcups's own timeout (seconds), on the link's thread: longer than a
// deadline, so that a pause inside an answer fails no request before its
// deadline does. It is how long a connection libcups made anew in the middle
// of a request, which the socket that was shut down is not, may still hold
// the request after that.
constexpr double kLibcupsTimeout = 5.0;

// A connection the scheduler closed before it answered.
bool ClosedConnection(int error) {
  return error == EPIPE || error == ECONNRESET || error == ENOTCONN || error == ECONNABORTED;
}

}  // namespace

std::string SchedulerAddress() {
  const char* server = cupsServer();
  return server ? server : "";
}

std::string PrinterUri(const std::string& name) {
  char uri[HTTP_MAX_URI];
  httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                  ("/printers/" + name).c_str());
  return uri;
}

ipp_t* JobRequest(int operation, int jobId, const char* user) {
  ipp_t* request = ippNewRequest(static_cast<ipp_op_t>(operation));
  char uri[HTTP_MAX_URI];
  httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                  ("/jobs/" + std::to_string(jobId)).c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, user);
  return request;
}

SchedulerLink::SchedulerLink(WaitProcedure wait) : wait_(std::move(wait)) {}

SchedulerLink::~SchedulerLink() {
  // The thread first: no call may still use the connection.
  thread_.reset();
  if (http_) httpClose(http_);
}

void SchedulerLink::Begin(const char* what) {
  what_ = what;
  began_ = Clock::now();
  waitedAt_ = began_;
  deadline_ = waitedAt_ + kRequestDeadline;
  missed_ = false;
  givenUp_ = false;
  problem_ = {};
}

bool SchedulerLink::KeepWaiting() {
  if (missed_ || givenUp_) return false;
  const Clock::time_point before = Clock::now();
  if (before >= deadline_) {
    missed_ = true;
    return false;
  }
  if (before - waitedAt_ < kWaitSlice) return true;
  const bool goOn = !wait_ || wait_();
  waitedAt_ = Clock::now();
  // The time the wait procedure took was ours, not the scheduler's.
  deadline_ += waitedAt_ - before;
  if (!goOn) givenUp_ = true;
  return goOn;
}

void SchedulerLink::Await(const std::function<void()>& call) {
  if (awaiting_) {
    givenUp_ = true;
    return;
  }
  awaiting_ = true;
  if (!thread_) thread_ = std::make_unique<RequestThread>();
  cut_ = false;
  socket_.Hold(http_ ? httpGetFd(http_) : -1);
  thread_->Start([this, &call] {
    call();
    // libcups keeps its last error per thread: this one's is the caller's.
    lastError_ = cupsLastError();
    const char* text = cupsLastErrorString();
    lastErrorText_ = text ? text : "";
  });
  for (;;) {
    const Clock::time_point until = std::min(Clock::now() + kWaitSlice, deadline_);
    if (thread_->WaitUntil(cut_ ? Clock::now() + kWaitSlice : until)) break;
    if (cut_) {
      // Shut down, and not yet back: the window stays alive meanwhile.
      if (wait_ && !givenUp_) wait_();
    } else if (!KeepWaiting()) {
      cut_ = true;
      socket_.ShutDown();
    }
  }
  socket_.Release();
  awaiting_ = false;
  qCDebug(PrintLog).nospace()
      << "request " << what_ << ": "
      << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began_).count()
      << " ms, "
      << (missed_    ? "missed its deadline"
          : givenUp_ ? "given up"
                     : "returned")
      << ", last error " << lastError_ << " " << lastErrorText_.c_str();
}

// On the link's thread, after libcups's own timeout without a byte.
int SchedulerLink::OnTimeout(http_t* http, void* self) {
  auto* link = static_cast<SchedulerLink*>(self);
  link->socket_.Follow(httpGetFd(http));
  return link->cut_ ? 0 : 1;
}

// A connection of our own, made without blocking, so that the wait procedure
// runs while it is made and the reason of a failure is the system's own
// ("Connection refused", "No such file or directory"); libcups reports every
// failed connection as "Host is down".
bool SchedulerLink::Probe(std::string& reason) {
  const std::string server = SchedulerAddress();
  const std::string port = std::to_string(ippPort());
  http_addrlist_t* addresses = httpAddrGetList(server.c_str(), AF_UNSPEC, port.c_str());
  if (!addresses) {
    const char* why = cupsLastErrorString();
    reason = why ? why : "The scheduler's address is unknown";
    return false;
  }
  int error = 0;
  bool connected = false;
  for (http_addrlist_t* a = addresses; a && !connected && !givenUp_ && !missed_; a = a->next) {
    const int fd = ::socket(a->addr.addr.sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      error = errno;
      continue;
    }
    int result = ::connect(fd, &a->addr.addr, static_cast<socklen_t>(httpAddrLength(&a->addr)));
    int made = result == 0 ? 0 : errno;
    while (made == EINPROGRESS) {
      pollfd pending{fd, POLLOUT, 0};
      result = ::poll(&pending, 1, kWaitSliceMs);
      if (result > 0) {
        socklen_t length = sizeof made;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &made, &length) != 0) made = errno;
      } else if (result == 0 && !KeepWaiting()) {
        made = ETIMEDOUT;
      } else if (result < 0 && errno != EINTR) {
        made = errno;
      }
    }
    ::close(fd);
    connected = made == 0;
    if (!connected) error = made;
  }
  httpAddrFreeList(addresses);
  if (connected) return true;
  reason = std::strerror(error ? error : ECONNREFUSED);
  return false;
}

bool SchedulerLink::NotOpened(const std::string& reason) {
  qCDebug(PrintLog) << "connection to" << SchedulerAddress().c_str() << "not made:"
                    << (givenUp_  ? "given up"
                        : missed_ ? "no answer"
                                  : reason.c_str());
  if (givenUp_)
    problem_.Fault = SchedulerFault::GivenUp;
  else if (missed_)
    problem_.Fault = SchedulerFault::NoAnswer;
  else
    problem_ = {SchedulerFault::Unreachable, reason};
  return false;
}

bool SchedulerLink::Open() {
  Begin("connect");
  std::string reason;
  if (!CupsLibraryLoaded(reason)) {
    problem_ = {SchedulerFault::Unreachable, reason};
    return false;
  }
  if (!Probe(reason)) return NotOpened(reason);
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
  const std::string server = SchedulerAddress();
  const int port = ippPort();
  const http_encryption_t encryption = cupsEncryption();
  Await([&] {
    http_ = httpConnect2(server.c_str(), port, nullptr, AF_UNSPEC, encryption, 1,
                         static_cast<int>(std::max<long long>(left.count(), 1)), nullptr);
  });
  if (!http_) return NotOpened(LastErrorText());
  httpSetTimeout(http_, kLibcupsTimeout, &SchedulerLink::OnTimeout, this);
  qCDebug(PrintLog) << "connected to" << server.c_str() << "port" << port;
  return true;
}

SchedulerFault SchedulerLink::FailedRequest() {
  if (givenUp_) {
    problem_.Fault = SchedulerFault::GivenUp;
  } else if (missed_) {
    problem_.Fault = SchedulerFault::NoAnswer;
  } else if (!http_) {
    problem_.Fault = SchedulerFault::Unreachable;
  } else if (const int error = httpError(http_); ClosedConnection(error)) {
    problem_ = {SchedulerFault::Unreachable, "The connection was closed before an answer"};
  } else if (error == ECONNREFUSED || error == ENOENT || error == EHOSTUNREACH ||
             error == ENETUNREACH || error == EHOSTDOWN) {
    problem_ = {SchedulerFault::Unreachable, std::strerror(error)};
  } else if (httpGetStatus(http_) == HTTP_STATUS_ERROR) {
    // No HTTP status could be read from what came back.
    problem_.Fault = SchedulerFault::Unreadable;
  } else {
    problem_.Fault = SchedulerFault::None;
  }
  return problem_.Fault;
}

}  // namespace printer
