// The steps that start other processes beside the application: a shell
// command, as the user would type it (setfacl, setfattr, ln, cmp), and a
// second instance of the application, driven by a scenario of its own in the
// same HOME, as another window of another process on the same files. Both
// end with the application at the latest.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "StepSupport.h"

extern char** environ;

namespace scenario {
namespace {

// Starts `argv` with the environment `env`, its output and errors into `out`,
// ended when the application ends; its process id, or -1.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int out) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<char*> vars;
  vars.reserve(env.size() + 1);
  for (const std::string& var : env) vars.push_back(const_cast<char*>(var.c_str()));
  vars.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only what is safe between fork and exec in a process with threads.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::execve(args[0], args.data(), vars.data());
    ::_exit(127);
  }
  return pid;
}

std::vector<std::string> Environment() {
  std::vector<std::string> env;
  for (char** var = environ; *var; ++var) env.emplace_back(*var);
  return env;
}

// What a process wrote into the anonymous file `fd`, without its last line end.
std::string Output(int fd) {
  std::string text;
  char buffer[4096];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    at += got;
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

// run "COMMAND": the command by /bin/sh in HOME, as the application's user;
// it must end with status 0. Its bytes go as written (\xHH too).
Runner::Result Runner::OnRun(const Step& step, std::string& found) {
  const int out = ::memfd_create("penwick-run", MFD_CLOEXEC);
  if (out < 0) {
    found = std::string("no file for the output: ") + std::strerror(errno);
    return Result::Fail;
  }
  const pid_t pid = Spawn({"/bin/sh", "-c", step.Args[0].Text}, Environment(), out);
  int status = 0;
  while (pid > 0 && ::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const std::string said = Output(out);
  ::close(out);
  if (pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) return Result::Done;
  found = pid < 0 ? std::string("cannot start it: ") + std::strerror(errno)
                  : "it ended with status " +
                        std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128) +
                        (said.empty() ? "" : ": " + said);
  return Result::Fail;
}

// second "FIXTURE": starts a second instance of the application on the
// scenario FIXTURE (a file of the fixtures folder), in this HOME;
// second passed: waits until it has ended, and it must have passed.
Runner::Result Runner::OnSecond(const Step& step, std::string& found) {
  if (!step.Args[0].Quoted && step.Args[0].Text == "passed") {
    if (second_ <= 0) {
      found = "no second instance was started";
      return Result::Fail;
    }
    int status = 0;
    const pid_t ended = ::waitpid(second_, &status, WNOHANG);
    if (ended == 0) {
      found = "the second instance is still running: " + Output(secondOutput_);
      return Result::Wait;
    }
    const std::string said = Output(secondOutput_);
    ::close(secondOutput_);
    second_ = -1;
    if (ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) return Result::Done;
    found = "the second instance: " + said;
    return Result::Fail;
  }
  const auto script = fixtures_.find(Arg(step, 0));
  if (script == fixtures_.end() || second_ > 0) {
    found = second_ > 0 ? "a second instance is running" : "no fixture of that name";
    return Result::Fail;
  }
  // The scenario goes in an anonymous file, so that nothing is added to HOME.
  const int scriptFd = ::memfd_create("penwick-second.scn", 0);
  secondOutput_ = ::memfd_create("penwick-second-output", MFD_CLOEXEC);
  if (scriptFd < 0 || secondOutput_ < 0 ||
      ::write(scriptFd, script->second.constData(), std::size_t(script->second.size())) !=
          script->second.size()) {
    found = std::string("cannot start the second instance: ") + std::strerror(errno);
    return Result::Fail;
  }
  std::vector<std::string> env = Environment();
  env.push_back("PENWICK_SCENARIO_HOME=" + qEnvironmentVariable("HOME").toStdString());
  // Where the fixture's steps come from, for the names it notes (StepSupport.h).
  env.push_back("PENWICK_SCENARIO_SOURCE=" + FixturePath(Arg(step, 0).toStdString()));
  // The runner itself through /proc: its own path may lie in a folder that
  // only root can reach, and this process has left root.
  second_ =
      Spawn({"/proc/self/exe", "/proc/self/fd/" + std::to_string(scriptFd)}, env, secondOutput_);
  ::close(scriptFd);
  if (second_ > 0) return Result::Done;
  found = std::string("cannot start the second instance: ") + std::strerror(errno);
  return Result::Fail;
}

}  // namespace scenario
