#pragma once
// The file that keeps, across runs of the program, the jobs of ours that were
// made on a scheduler and are not yet known to be whole or gone. A run that
// ends while the scheduler does not answer, or is killed in the middle of a
// job, leaves its jobs there, and a later run cancels them (KeptJobs.h).
// One job a line, with the run that made it, so that no run takes a job that
// a run still going is making. Every change reads and rewrites the file under
// an exclusive lock of it (flock), which all runs share; a line that cannot
// be read is dropped.
//
// Plain C++ over POSIX. The file's folder is the caller's to make.

#include <string>
#include <vector>

namespace printer {

struct JobRecord {
  std::string Run;  // the run that made it (ThisRun)
  std::string Server;
  int Port = 0;
  int Encryption = 0;
  std::string User;
  int Id = 0;  // 0: a Create-Job that was not answered, its number unknown
  std::string Title;
  // When the scheduler made it, on our clock (seconds since the epoch), or,
  // with no number, when it was asked for.
  long long Created = 0;
};

// Whether the two name one job: its scheduler and its number (without one,
// the time it was asked for and its title too).
bool SameJob(const JobRecord& a, const JobRecord& b);

// This run of the program: the system's boot, the process and its start.
std::string ThisRun();
// Whether `run` is going on (a process of that number that started then).
bool RunGoing(const std::string& run);

class JobsToCancelFile {
 public:
  explicit JobsToCancelFile(std::string path) : path_(std::move(path)) {}

  // Adds `job` (a title with a tab or a line break cannot be kept); false
  // when the file cannot be written.
  bool Add(const JobRecord& job) const;
  // Removes the job SameJob as `job`.
  void Remove(const JobRecord& job) const;
  // The jobs in the file.
  std::vector<JobRecord> Read() const;

 private:
  std::string path_;
};

}  // namespace printer
