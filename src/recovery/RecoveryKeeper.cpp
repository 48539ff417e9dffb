/*
 * Compares the document with the state last posted, on timer ticks and at each command's end, and
 * turns a changed register into a Job. The job goes into a one-place slot under mutex_; the writer
 * thread empties it and does the disk work with no lock held. A failed write comes back to the
 * window's thread as a queued call.
 */
#include "RecoveryKeeper.h"

#include <utility>

#include "core/RegisterFile.h"
#include "document/Document.h"
#include "framework/MessageBox.h"
#include "framework/ProgramInfo.h"
#include "framework/Styles.h"

namespace penwick {
namespace {

constexpr int kLookMilliseconds = 500;

}  // namespace

RecoveryKeeper::RecoveryKeeper(const Document& doc, std::string folder, fw::Window* owner)
    : doc_(doc), owner_(owner), copy_(std::move(folder)) {
  timer_.setInterval(kLookMilliseconds);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Update(); });
  writer_ = std::thread([this] { WriterLoop(); });
}

RecoveryKeeper::~RecoveryKeeper() {
  // Posted before stopping_ is set: the loop looks at pending_ first, so the copy is still removed
  // before join() returns.
  Post(Job{true, {}, {}});
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  writer_.join();
}

void RecoveryKeeper::CommandStarts() {
  if (commands_++ == 0) timer_.start();
}

// The end of an inner command brings the copy up to date too, but the timer runs until the
// outermost has ended.
void RecoveryKeeper::CommandEnds() {
  if (commands_ > 0 && --commands_ == 0) timer_.stop();
  Update();
}

void RecoveryKeeper::Close() {
  closed_ = true;
  timer_.stop();
  copyWanted_ = false;
  Post(Job{true, {}, {}});
  std::unique_lock<std::mutex> lock(mutex_);
  // Both are needed: the slot is empty as soon as a write begins, while busy_ stays set until it
  // has finished.
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void RecoveryKeeper::Update() {
  if (closed_) return;
  if (!doc_.Changed()) {
    if (copyWanted_) Post(Job{true, {}, {}});
    copyWanted_ = false;
    return;
  }
  const std::string file = doc_.NoFileName() ? std::string() : doc_.FileName();
  if (copyWanted_ && posted_ == doc_.Reg() && postedFile_ == file) return;
  copyWanted_ = true;
  posted_ = doc_.Reg();
  postedFile_ = file;
  // The text is made here, on the caller's thread, so the writer works on its own strings and
  // never reads doc_.
  Post(Job{false, FormatRegisterFile(doc_.Reg()), file});
}

void RecoveryKeeper::Post(Job job) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_ = std::move(job);
  }
  wake_.notify_one();
}

void RecoveryKeeper::WriterLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return pending_.has_value() || stopping_; });
      if (!pending_) return;  // stopping, nothing left to do
      job = std::move(*pending_);
      pending_.reset();
      busy_ = true;
    }
    if (job.Remove) {
      copy_.Remove();
    } else if (Result<> written = copy_.Write(job.Content, job.File); !written) {
      // Told on the window's thread; dropped with the timer when the window goes.
      QMetaObject::invokeMethod(
          &timer_, [this, reason = written.Error()] { Failed(reason); }, Qt::QueuedConnection);
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      busy_ = false;
    }
    idle_.notify_all();
  }
}

void RecoveryKeeper::Failed(const std::string& reason) {
  // The next change is tried again.
  copyWanted_ = false;
  if (failureTold_ || closed_) return;
  failureTold_ = true;
  fw::MessageBox(owner_, "Changes cannot be kept for recovery\r\n" + reason,
                 fw::Program().DisplayName, fw::kMbOk | fw::kMbIconExclamation);
}

}  // namespace penwick
