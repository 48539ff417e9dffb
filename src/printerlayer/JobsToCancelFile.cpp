#include "JobsToCancelFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <sstream>

namespace printer {
namespace {

std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// The process's start, in clock ticks since the boot: the 22nd field of its
// stat, counted after the command's name, which may hold blanks.
std::string StartOf(const std::string& process) {
  const std::string stat = FirstLine("/proc/" + process + "/stat");
  const std::size_t end = stat.rfind(')');
  if (end == std::string::npos) return {};
  // What follows the name begins with the 3rd field.
  std::istringstream fields(stat.substr(end + 1));
  std::string field;
  for (int number = 3; number <= 22; ++number)
    if (!(fields >> field)) return {};
  return field;
}

std::vector<std::string> Split(const std::string& line, char separator, std::size_t parts) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  while (fields.size() + 1 < parts) {
    const std::size_t at = line.find(separator, from);
    if (at == std::string::npos) break;
    fields.push_back(line.substr(from, at - from));
    from = at + 1;
  }
  fields.push_back(line.substr(from));
  return fields;
}

bool ToInt(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::string LineOf(const JobRecord& job) {
  return job.Run + '\t' + job.Server + '\t' + std::to_string(job.Port) + '\t' +
         std::to_string(job.Encryption) + '\t' + job.User + '\t' + std::to_string(job.Id) + '\t' +
         job.Title + '\t' + std::to_string(job.Created) + '\n';
}

bool Parse(const std::string& line, JobRecord& job) {
  // The title may hold no tab, so the time is what follows its last one.
  const std::vector<std::string> fields = Split(line, '\t', 7);
  if (fields.size() != 7 || fields[0].empty()) return false;
  const std::size_t tab = fields[6].rfind('\t');
  if (tab == std::string::npos) return false;
  job.Run = fields[0];
  job.Server = fields[1];
  job.User = fields[4];
  job.Title = fields[6].substr(0, tab);
  const std::string created = fields[6].substr(tab + 1);
  const auto [end, error] =
      std::from_chars(created.data(), created.data() + created.size(), job.Created);
  return error == std::errc() && end == created.data() + created.size() &&
         ToInt(fields[2], job.Port) && ToInt(fields[3], job.Encryption) &&
         ToInt(fields[5], job.Id) && job.Id >= 0;
}

std::vector<JobRecord> ParseAll(const std::string& content) {
  std::vector<JobRecord> jobs;
  std::istringstream lines(content);
  for (std::string line; std::getline(lines, line);) {
    JobRecord job;
    if (Parse(line, job)) jobs.push_back(std::move(job));
  }
  return jobs;
}

std::string ReadAll(int fd) {
  std::string content;
  char buffer[4096];
  ::lseek(fd, 0, SEEK_SET);
  // Bounded: no list of jobs grows to a megabyte.
  constexpr std::size_t kMaxBytes = 1u << 20;
  for (ssize_t n; content.size() < kMaxBytes && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    content.append(buffer, static_cast<std::size_t>(n));
  return content;
}

// The file, opened as every file of the state folder is; -1 when it cannot
// be, or is no regular file.
int OpenPrivate(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      ((info.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Opens the file, locks it, changes its jobs and writes them back; false
// when it cannot be opened or written.
bool Rewrite(const std::string& path, const std::function<void(std::vector<JobRecord>&)>& change) {
  // Never through a link, never waiting on a FIFO, only a regular file, 0600
  // whatever the umask (the state folder's rules, src/storage/PrivateFiles.h).
  const int fd = OpenPrivate(path, O_RDWR | O_CREAT);
  if (fd < 0) return false;
  bool written = false;
  if (::flock(fd, LOCK_EX) == 0) {
    std::vector<JobRecord> jobs = ParseAll(ReadAll(fd));
    change(jobs);
    std::string content;
    for (const JobRecord& job : jobs) content += LineOf(job);
    written = ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0 &&
              ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  }
  ::close(fd);  // which lets go of the lock
  return written;
}

}  // namespace

bool SameJob(const JobRecord& a, const JobRecord& b) {
  return a.Server == b.Server && a.Port == b.Port && a.Id == b.Id &&
         (a.Id > 0 || (a.Created == b.Created && a.Title == b.Title));
}

std::string ThisRun() {
  return FirstLine("/proc/sys/kernel/random/boot_id") + ':' + std::to_string(::getpid()) + ':' +
         StartOf("self");
}

bool RunGoing(const std::string& run) {
  const std::vector<std::string> parts = Split(run, ':', 3);
  if (parts.size() != 3) return false;
  return parts[0] == FirstLine("/proc/sys/kernel/random/boot_id") && !parts[2].empty() &&
         StartOf(parts[1]) == parts[2];
}

bool JobsToCancelFile::Add(const JobRecord& job) const {
  const auto unsafe = [](const std::string& text) {
    return text.find_first_of("\t\n") != std::string::npos;
  };
  if (path_.empty() || unsafe(job.Title) || unsafe(job.Server) || unsafe(job.User)) return false;
  return Rewrite(path_, [&](std::vector<JobRecord>& jobs) {
    std::erase_if(jobs, [&](const JobRecord& kept) { return SameJob(kept, job); });
    jobs.push_back(job);
  });
}

void JobsToCancelFile::Remove(const JobRecord& job) const {
  if (path_.empty() || ::access(path_.c_str(), F_OK) != 0) return;
  Rewrite(path_, [&](std::vector<JobRecord>& jobs) {
    std::erase_if(jobs, [&](const JobRecord& kept) { return SameJob(kept, job); });
  });
}

std::vector<JobRecord> JobsToCancelFile::Read() const {
  if (path_.empty()) return {};
  const int fd = OpenPrivate(path_, O_RDONLY);
  if (fd < 0) return {};
  std::vector<JobRecord> jobs;
  if (::flock(fd, LOCK_SH) == 0) jobs = ParseAll(ReadAll(fd));
  ::close(fd);
  return jobs;
}

}  // namespace printer
