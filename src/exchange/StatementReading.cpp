/*
 * Reads a statement file in a forked child, which sends its encoded result back through a pipe, so
 * a slow reading can be killed without harm to the program. The constructor starts the child,
 * Finished gathers the bytes, and Reap collects the child and marks the reading ended. Outcome has
 * a full answer only after Finished has returned true or Stop was called. Each child's folder is
 * named by its process id, which lets Reap, or a later sweep, find it.
 */
#include "StatementReading.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "StatementWire.h"
#include "storage/PosixFile.h"
#include "storage/PrivateFiles.h"

namespace penwick {
namespace {

// Where each reading keeps what the OFX library writes aside, a folder a
// reading; only its path: it is made, by the private folders' rules, when a
// reading needs it.
std::string ReadingFolder() {
  const std::string state = StateFolder();
  // An empty state folder stays empty, so callers can test for it instead of getting "/reading" at
  // the root.
  return state.empty() ? state : state + "/reading";
}

std::string FolderOf(pid_t pid) {
  return ReadingFolder() + "/" + std::to_string(pid);
}

void RemoveFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}

// In the reading process: reads, writes the result to `out`, ends.
[[noreturn]] void ReadInChild(const std::string& path, StatementKind kind, int out) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // dies with Penwick
  // A parent that died before the prctl call sends no signal; being a child of process 1 already
  // shows that.
  if (::getppid() == 1) ::_exit(1);
  const std::string folder = FolderOf(::getpid());
  if (!ReadingFolder().empty() && UsePrivateFolder(StateFolder(), folder)) {
    ::setenv("TMPDIR", folder.c_str(), 1);
    ::setenv("TEMP", folder.c_str(), 1);
  }
  const std::string bytes = EncodeStatementRead(ReadStatementFile(path, kind));
  // A write to a pipe may take only part of the bytes, so the loop goes on from where the last one
  // ended.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(out, bytes.data() + done, bytes.size() - done);
    if (n <= 0) ::_exit(1);
    done += static_cast<std::size_t>(n);
  }
  ::_exit(0);
}

}  // namespace

StatementReading::StatementReading(const std::string& path, StatementKind kind)
    : started_(std::chrono::steady_clock::now()) {
  int pipe[2] = {-1, -1};
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    failure_ = SystemError("Cannot start reading the file", errno);
    ended_ = true;
    return;
  }
  // The parent closes its copy of the write end below; while it held one, read could not report
  // the end of the data.
  child_ = ::fork();
  if (child_ == 0) {
    ::close(pipe[0]);
    ReadInChild(path, kind, pipe[1]);
  }
  ::close(pipe[1]);
  if (child_ < 0) {
    failure_ = SystemError("Cannot start reading the file", errno);
    ::close(pipe[0]);
    ended_ = true;
    return;
  }
  fd_ = pipe[0];
}

StatementReading::~StatementReading() {
  Stop();
}

bool StatementReading::Finished(std::chrono::milliseconds wait) {
  if (ended_) return true;
  pollfd ready{fd_, POLLIN, 0};
  // A timeout and an interrupted poll both give false, and the caller simply asks again.
  if (::poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return false;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      received_.append(buffer, static_cast<std::size_t>(n));
      // With the pipe drained but the child still writing, this returns rather than block in the
      // next read.
      if (::poll(&ready, 1, 0) <= 0) return false;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;  // the end, or an error: the reading is over either way
  }
  Reap();
  return true;
}

void StatementReading::Reap() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (child_ > 0) {
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal did not exit normally, so it counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      failure_ = "The reading of the file ended before it was done.";
    // Done after waitpid, when the child can no longer write there.
    if (!ReadingFolder().empty()) RemoveFolder(FolderOf(child_));
    child_ = -1;
  }
  ended_ = true;
}

void StatementReading::Stop() {
  // Makes a second call harmless, and keeps the outcome of a finished reading when the destructor
  // calls this.
  if (ended_) return;
  if (child_ > 0) ::kill(child_, SIGKILL);
  Reap();
  // Set after Reap, which records its own failure for the killed child.
  failure_ = "Stopped.";
}

std::chrono::steady_clock::duration StatementReading::Elapsed() const {
  return std::chrono::steady_clock::now() - started_;
}

Result<StatementFile> StatementReading::Outcome() const {
  // Checked first, because the bytes of a failed reading may be cut short.
  if (!failure_.empty()) return Failure{failure_};
  return DecodeStatementRead(received_);
}

Result<StatementFile> ReadStatementApart(const std::string& path, StatementKind kind,
                                         bool (*keepOn)(void*), void* context) {
  StatementReading reading(path, kind);
  // The 20 ms wait also sets how often the budget and keepOn are checked.
  while (!reading.Finished(std::chrono::milliseconds(20))) {
    if (reading.Elapsed() > kReadingBudget) {
      reading.Stop();
      return Failure{kOverBudgetMessage};
    }
    if (keepOn && !keepOn(context)) {
      reading.Stop();
      return Failure{"Stopped.", kCancelledCode};
    }
  }
  return reading.Outcome();
}

void SweepReadingFolders() {
  const std::string folder = ReadingFolder();
  // Only a folder there is, and one that passes the private folders' rules:
  // a start makes none, and removes nothing from a folder another could fill.
  if (!IsUsablePrivateFolder(StateFolder(), folder)) return;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    char* end = nullptr;
    // The whole name must be a positive number: "123x" leaves end at the "x" and is kept. Signal 0
    // only tests for the process, and only ESRCH proves it gone; a refusal for lack of permission
    // means it is alive.
    const long pid = std::strtol(name.c_str(), &end, 10);
    const bool gone =
        end && *end == '\0' && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    if (gone) RemoveFolder(entry.path().string());
  }
}

}  // namespace penwick
