/*
 * Runs calls one at a time on a thread of its own, so that the caller can wait for each with a
 * deadline. Start hands over a call and sets busy_, Run executes it and clears busy_, and
 * WaitUntil watches that flag, all under one mutex and condition variable. After a timeout the
 * call is still running, so Start may be used again only once WaitUntil has returned true.
 */
#include "RequestThread.h"

#include <cups/cups.h>

namespace printer {

// libcups keeps these settings per thread, so they are read here on the creating thread and
// applied again at the top of Run.
RequestThread::RequestThread() : port_(ippPort()), encryption_(cupsEncryption()) {
  const char* server = cupsServer();
  const char* user = cupsUser();
  server_ = server ? server : "";
  user_ = user ? user : "";
}

RequestThread::~RequestThread() {
  {
    std::unique_lock lock(mutex_);
    // A call under way is waited for without a deadline, so destruction can block until it
    // returns.
    wake_.wait(lock, [this] { return !busy_; });
    ending_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void RequestThread::Start(std::function<void()> call) {
  {
    const std::lock_guard lock(mutex_);
    call_ = std::move(call);
    busy_ = true;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_all();
}

bool RequestThread::WaitUntil(Clock::time_point until) {
  std::unique_lock lock(mutex_);
  return wake_.wait_until(lock, until, [this] { return !busy_; });
}

void RequestThread::Run() {
  cupsSetServer(server_.empty() ? nullptr : server_.c_str());
  ippSetPort(port_);
  cupsSetEncryption(static_cast<http_encryption_t>(encryption_));
  cupsSetUser(user_.empty() ? nullptr : user_.c_str());
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return ending_ || busy_; });
    if (!busy_) return;
    const std::function<void()> call = std::move(call_);
    // The call runs unlocked; otherwise WaitUntil could not take the mutex back at its deadline.
    lock.unlock();
    call();
    lock.lock();
    busy_ = false;
    wake_.notify_all();
  }
}

}  // namespace printer
