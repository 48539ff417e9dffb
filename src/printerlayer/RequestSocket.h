#pragma once
// The socket of a request under way, held so that a thread other than the
// one inside libcups can shut it down (shutdown(2)): libcups's read or write
// then returns at once, however busy the scheduler keeps it.
//
// It holds a duplicate of the socket, never the number libcups holds, so a
// socket libcups has closed meanwhile cannot be mistaken for another one
// given the same number. It never closes the connection (libcups does).

#include <mutex>

namespace printer {

class RequestSocket {
 public:
  RequestSocket() = default;
  ~RequestSocket();
  RequestSocket(const RequestSocket&) = delete;
  RequestSocket& operator=(const RequestSocket&) = delete;

  // Holds socket `fd` (a negative one: none) in place of the one held.
  void Hold(int fd);
  // Holds `fd` instead when it is not the socket held (libcups made a new
  // connection), and shuts it down at once when the held one was.
  void Follow(int fd);
  // Shuts the held socket down, both ways; every socket held after it is too.
  void ShutDown();
  // Holds nothing, and forgets a shutdown: the request has ended.
  void Release();

 private:
  void HoldLocked(int fd);

  std::mutex mutex_;
  int socket_ = -1;  // the duplicate
  bool shut_ = false;
};

}  // namespace printer
