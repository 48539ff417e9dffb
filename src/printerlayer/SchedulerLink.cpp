#include "SchedulerLink.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "CupsLibrary.h"

namespace printer {
namespace {

// Short enough that the window repaints without a visible pause.
constexpr double kWaitSlice = 0.02;  // seconds
constexpr int kWaitSliceMs = 20;

// A connection the scheduler closed before it answered.
bool closedConnection(int error) {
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

SchedulerLink::SchedulerLink(WaitProcedure wait) : wait_(std::move(wait)) {}

SchedulerLink::~SchedulerLink() {
  if (http_) httpClose(http_);
}

void SchedulerLink::BeginRequest() {
  deadline_ = Clock::now() + kRequestDeadline;
  missed_ = false;
  givenUp_ = false;
  problem_ = {};
}

int SchedulerLink::OnWait(http_t*, void* self) {
  return static_cast<SchedulerLink*>(self)->Waited() ? 1 : 0;
}

bool SchedulerLink::Waited() {
  const Clock::time_point before = Clock::now();
  const bool goOn = !wait_ || wait_();
  // The time the wait procedure took was ours, not the scheduler's.
  deadline_ += Clock::now() - before;
  if (!goOn) {
    givenUp_ = true;
    return false;
  }
  if (Expired()) {
    missed_ = true;
    return false;
  }
  return true;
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
      } else if (result == 0 && !Waited()) {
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

bool SchedulerLink::Open() {
  BeginRequest();
  std::string reason;
  if (!CupsLibraryLoaded(reason)) {
    problem_ = {SchedulerFault::Unreachable, reason};
    return false;
  }
  if (!Probe(reason)) {
    if (givenUp_)
      problem_.Fault = SchedulerFault::GivenUp;
    else if (missed_)
      problem_.Fault = SchedulerFault::NoAnswer;
    else
      problem_ = {SchedulerFault::Unreachable, reason};
    return false;
  }
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
  http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                       static_cast<int>(std::max<long long>(left.count(), 1)), nullptr);
  if (!http_) {
    const char* why = cupsLastErrorString();
    problem_ = {SchedulerFault::Unreachable, why ? why : ""};
    return false;
  }
  httpSetTimeout(http_, kWaitSlice, &SchedulerLink::OnWait, this);
  return true;
}

SchedulerFault SchedulerLink::FailedRequest() {
  if (givenUp_) {
    problem_.Fault = SchedulerFault::GivenUp;
  } else if (missed_) {
    problem_.Fault = SchedulerFault::NoAnswer;
  } else if (!http_) {
    problem_.Fault = SchedulerFault::Unreachable;
  } else if (const int error = httpError(http_); closedConnection(error)) {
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
