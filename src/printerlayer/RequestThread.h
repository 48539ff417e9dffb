#pragma once
// The thread on which a scheduler link's libcups calls run, one at a time,
// while the thread that made the link waits for each with its windows alive
// (SchedulerLink). libcups keeps its settings per thread: this one takes
// those of the thread that made it (the server, the port, the encryption and
// the user) before its first call. It touches no window.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace printer {

class RequestThread {
 public:
  using Clock = std::chrono::steady_clock;

  // Takes the calling thread's libcups settings.
  RequestThread();
  // Waits for the call under way, if any.
  ~RequestThread();
  RequestThread(const RequestThread&) = delete;
  RequestThread& operator=(const RequestThread&) = delete;

  // Runs `call` on the thread; the call before it has ended.
  void Start(std::function<void()> call);
  // Waits until the call has ended or `until` has come: true when it has ended.
  bool WaitUntil(Clock::time_point until);

 private:
  void Run();

  std::string server_;
  int port_ = 0;
  int encryption_ = 0;
  std::string user_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::function<void()> call_;
  bool busy_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace printer
