#include "RecoveryCopy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "AtomicFile.h"
#include "Backups.h"
#include "BoundedRead.h"
#include "NameHash.h"
#include "PosixFile.h"
#include "core/Log.h"

namespace penwick {
namespace {

constexpr std::string_view kInfoFirstLine = "Penwick recovery copy";
constexpr std::string_view kCopyExtension = ".pwk";
constexpr std::string_view kInfoExtension = ".info";

// A small file of the system's, whole; empty when it cannot be read.
std::string readSmallFile(const std::string& path) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  std::string text;
  if (fd.Get() >= 0) ReadAll(fd.Get(), text);
  return text;
}

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// The start time of process `pid`, field 22 of its stat file; 0 when it is
// gone, also when it has ended and only waits for its parent to see it.
unsigned long long startOf(long pid) {
  const std::string stat = readSmallFile("/proc/" + std::to_string(pid) + "/stat");
  // The name in parentheses may hold blanks and parentheses itself.
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos || nameEnd + 2 >= stat.size()) return 0;
  const char state = stat[nameEnd + 2];
  if (state == 'Z' || state == 'X') return 0;
  std::size_t at = nameEnd + 1;
  for (int field = 2; field < 22; ++field) {
    at = stat.find(' ', at);
    if (at == std::string::npos) return 0;
    ++at;
  }
  return std::strtoull(stat.c_str() + at, nullptr, 10);
}

std::string hostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

std::string infoText(const ProcessMark& mark, const std::string& registerPath) {
  std::string text(kInfoFirstLine);
  text += "\nhost " + mark.Host + "\nboot " + mark.Boot + "\npid " + std::to_string(mark.Pid) +
          "\nstart " + std::to_string(mark.Start) + "\n";
  // Last, to the end of the file: a path may hold any character but NUL.
  text += "register " + registerPath;
  return text;
}

// The mark and the register path an info holds; false when it is none.
bool parseInfo(const std::string& text, ProcessMark& mark, std::string& registerPath) {
  std::size_t at = 0;
  auto field = [&](std::string_view key, std::string& value, bool last) {
    const std::string start = std::string(key) + " ";
    if (text.compare(at, start.size(), start) != 0) return false;
    const std::size_t end = last ? text.size() : text.find('\n', at);
    if (end == std::string::npos) return false;
    value = text.substr(at + start.size(), end - at - start.size());
    at = end + 1;
    return true;
  };
  if (text.compare(0, kInfoFirstLine.size() + 1, std::string(kInfoFirstLine) + "\n") != 0)
    return false;
  at = kInfoFirstLine.size() + 1;
  std::string pid, start;
  if (!field("host", mark.Host, false) || !field("boot", mark.Boot, false) ||
      !field("pid", pid, false) || !field("start", start, false) ||
      !field("register", registerPath, true))
    return false;
  mark.Pid = std::strtol(pid.c_str(), nullptr, 10);
  mark.Start = std::strtoull(start.c_str(), nullptr, 10);
  return mark.Pid > 0;
}

}  // namespace

std::string RecoveryFolder() {
  const std::string state = StateFolder();
  return state.empty() ? state : state + "/recovery";
}

ProcessMark ProcessMark::ThisProcess() {
  ProcessMark mark;
  mark.Host = hostName();
  mark.Boot = firstLine(readSmallFile("/proc/sys/kernel/random/boot_id"));
  mark.Pid = static_cast<long>(::getpid());
  mark.Start = startOf(mark.Pid);
  return mark;
}

bool ProcessMark::Runs() const {
  const ProcessMark here = ThisProcess();
  if (Host != here.Host) return true;
  if (Boot != here.Boot) return false;
  return Start != 0 && startOf(Pid) == Start;
}

RecoveryCopy::RecoveryCopy(std::string folder)
    : folder_(std::move(folder)), mark_(ProcessMark::ThisProcess()) {
  const std::string name = folder_ + "/" + NameHashText(mark_.Boot, 8) + "-" +
                           std::to_string(mark_.Pid) + "-" + std::to_string(mark_.Start);
  path_ = name + std::string(kCopyExtension);
  info_ = name + std::string(kInfoExtension);
}

bool RecoveryCopy::Write(std::string_view content, const std::string& registerPath) {
  if (folder_.empty() || MakePrivateFolders(folder_) != 0) return false;
  const std::string info = infoText(mark_, registerPath);
  if (!exists_ || info != writtenInfo_) {
    if (!WriteFileAtomically(info_, info)) return false;
    writtenInfo_ = info;
  }
  exists_ = true;  // the info stands: Remove must take it away
  const Result<FileStamp> written = WriteFileAtomically(path_, content);
  Log(LogCategory::Recovery, [&] {
    return "copy " + path_ + ", " + std::to_string(content.size()) +
           " bytes: " + (written ? "written" : "failed: " + written.Error());
  });
  return written.Ok();
}

void RecoveryCopy::Remove() {
  if (!exists_) return;
  Log(LogCategory::Recovery, [this] { return "copy " + path_ + ": removed"; });
  ::unlink(path_.c_str());
  ::unlink(info_.c_str());
  exists_ = false;
  writtenInfo_.clear();
}

std::vector<LeftCopy> LeftCopies(const std::string& folder) {
  struct Found {
    LeftCopy Copy;
    struct timespec Written;
  };
  std::vector<Found> found;
  DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
  if (!dir) return {};
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!name.ends_with(kInfoExtension) || name.starts_with(".")) continue;
    std::string info = folder;
    info += '/';
    info += name;
    ProcessMark mark;
    LeftCopy copy;
    if (!parseInfo(readSmallFile(info), mark, copy.RegisterPath) || mark.Runs()) continue;
    copy.Path = info.substr(0, info.size() - kInfoExtension.size());
    copy.Path += kCopyExtension;
    struct stat written {};
    if (::stat(copy.Path.c_str(), &written) != 0) {
      ::unlink(info.c_str());
      continue;
    }
    found.push_back({std::move(copy), written.st_mtim});
  }
  ::closedir(dir);
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::pair(a.Written.tv_sec, a.Written.tv_nsec) >
           std::pair(b.Written.tv_sec, b.Written.tv_nsec);
  });
  std::vector<LeftCopy> copies;
  copies.reserve(found.size());
  for (Found& f : found) copies.push_back(std::move(f.Copy));
  return copies;
}

void RemoveLeftCopy(const LeftCopy& copy) {
  ::unlink(copy.Path.c_str());
  const std::string info =
      copy.Path.substr(0, copy.Path.size() - kCopyExtension.size()) + std::string(kInfoExtension);
  ::unlink(info.c_str());
}

}  // namespace penwick
