/*
 * Commands are counted as they nest, and while the count is above zero a timer calls Update, which
 * compares the document with the last copy written, then writes, removes or leaves it.
 */
#include "RecoveryKeeper.h"

#include <utility>

#include "core/RegisterFile.h"
#include "document/Document.h"

namespace penwick {
namespace {

constexpr int kLookMilliseconds = 500;

}  // namespace

RecoveryKeeper::RecoveryKeeper(const Document& doc, std::string folder)
    : doc_(doc), copy_(std::move(folder)) {
  timer_.setInterval(kLookMilliseconds);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Update(); });
}

RecoveryKeeper::~RecoveryKeeper() {
  copy_.Remove();
}

void RecoveryKeeper::CommandStarts() {
  if (commands_++ == 0) timer_.start();
}

void RecoveryKeeper::CommandEnds() {
  // After two starts the first end leaves 1, so the timer runs on.
  if (commands_ > 0 && --commands_ == 0) timer_.stop();
  Update();
}

void RecoveryKeeper::Close() {
  closed_ = true;
  timer_.stop();
  copy_.Remove();
}

void RecoveryKeeper::Update() {
  if (closed_) return;
  if (!doc_.Changed()) {
    copy_.Remove();
    return;
  }
  const std::string file = doc_.NoFileName() ? std::string() : doc_.FileName();
  if (copy_.Exists() && written_ == doc_.Reg() && writtenFile_ == file) return;
  // Returning here leaves written_ and writtenFile_ describing the last successful write.
  if (!copy_.Write(FormatRegisterFile(doc_.Reg()), file)) return;
  written_ = doc_.Reg();
  writtenFile_ = file;
}

}  // namespace penwick
