#pragma once
// Reading a statement file in a process of its own: the window's process
// keeps painting and can stop it at once (Cancel, or a file that takes the
// OFX library longer than the time budget), and what the library writes
// aside lives in a private folder of the user's, per reading process, that
// goes when the reading ends; a reading killed with Penwick (the reading
// process dies with it) leaves a folder that the next SweepReadingFolders
// removes.

#include <sys/types.h>
#include <chrono>
#include <string>

#include "Statement.h"
#include "StatementFile.h"

namespace penwick {

inline constexpr std::chrono::seconds kReadingBudget{5};
inline constexpr const char* kOverBudgetMessage =
    "Reading the file took longer than 5 seconds, so it was stopped: the file is not a "
    "statement that can be read.";

class StatementReading {
 public:
  StatementReading(const std::string& path, StatementKind kind);
  ~StatementReading();  // stops a reading still running
  StatementReading(const StatementReading&) = delete;
  StatementReading& operator=(const StatementReading&) = delete;

  // Takes what the reading gave, waiting at most `wait`; true once it ended.
  [[nodiscard]] bool Finished(std::chrono::milliseconds wait);
  // After Finished: the statement file, or why there is none.
  [[nodiscard]] Result<StatementFile> Outcome() const;
  // Ends the reading at once.
  void Stop();
  [[nodiscard]] std::chrono::steady_clock::duration Elapsed() const;

 private:
  void Reap();

  pid_t child_ = -1;
  int fd_ = -1;
  bool ended_ = false;
  std::string received_;
  std::string failure_;  // why there is no statement when the process itself failed
  std::chrono::steady_clock::time_point started_;
};

// The statement of `path` read apart, waiting in steps of 20 ms: `keepOn()`
// after each says whether to wait on (false: stopped). A reading over
// kReadingBudget is stopped with a message; one stopped by `keepOn` fails
// with kCancelledCode.
[[nodiscard]] Result<StatementFile> ReadStatementApart(const std::string& path, StatementKind kind,
                                                       bool (*keepOn)(void*), void* context);

// Removes the folders of reading processes that are gone.
void SweepReadingFolders();

}  // namespace penwick
