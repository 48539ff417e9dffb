// penwick-startup-probe: how long programs take to put their first top-level
// window on the screen, and how much memory they hold a second later.
//
//   penwick-startup-probe [--rounds N] [--then-enter] NAME=PROGRAM NAME=PROGRAM...
//   (31 rounds by default)
//
// Runs on the X display in DISPLAY (a private server with no window manager,
// so that nothing but the program itself decides when its window maps). The
// root window's SubstructureNotify events are selected before each fork, so
// the first MapNotify of a child of the root is seen without polling. Each run
// gets a fresh empty HOME. The programs take turns (in alternating order) for
// every round after one warm-up run each, and the first program is compared
// with each of the others by the ratio of the medians. With --then-enter the
// first program's first window is a box (Penwick's About box): once its
// memory is read, Enter is sent to it (as its OK) and the time to the next
// top-level window's map (the main window) is kept as well.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
  std::string Name;
  std::string Path;
  std::vector<double> StartMs;
  std::vector<double> RssMiB;
  bool ThenEnter = false;
  std::vector<double> AfterEnterMs;
};

struct Run {
  double StartMs = 0;
  double RssMiB = 0;
  double AfterEnterMs = 0;
};

constexpr double kMapTimeoutSeconds = 20;

std::string MakeHome() {
  std::string pattern = "/tmp/penwick-startup-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  return pattern;
}

// Resident memory of `pid` in MiB, from /proc; 0 when it cannot be read.
double ResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return 0;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Waits for the next MapNotify of a top-level window: the window; 0 on timeout.
Window WaitForTopLevelMap(Display* display, Window root, Clock::time_point deadline) {
  const int fd = ConnectionNumber(display);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.event == root) return event.xmap.window;
    }
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
    timeval timeout{static_cast<time_t>(micros / 1000000),
                    static_cast<suseconds_t>(micros % 1000000)};
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    select(fd + 1, &readable, nullptr, nullptr, &timeout);
  }
}

// Enter, pressed and let go, sent to `window` (which has the focus: no
// window manager gives it elsewhere).
void PressEnter(Display* display, Window window) {
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XEvent event{};
  event.xkey.display = display;
  event.xkey.window = window;
  event.xkey.root = DefaultRootWindow(display);
  event.xkey.same_screen = True;
  event.xkey.keycode = XKeysymToKeycode(display, XK_Return);
  for (const int type : {KeyPress, KeyRelease}) {
    event.xkey.type = type;
    event.xkey.time = CurrentTime;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
  }
  XFlush(display);
}

std::optional<Run> RunOnce(Display* display, const Program& program) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);  // selected, and nothing left over from the run before
  const std::string home = MakeHome();

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(2);
  }
  if (pid == 0) {
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                             "SESSION_MANAGER"})
      unsetenv(name);
    execl(program.Path.c_str(), program.Path.c_str(), static_cast<char*>(nullptr));
    std::perror(program.Path.c_str());
    _exit(127);
  }

  std::optional<Run> run;
  const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(kMapTimeoutSeconds));
  if (const Window first = WaitForTopLevelMap(display, root, deadline)) {
    const Clock::time_point mapped = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    run = Run{std::chrono::duration<double, std::milli>(mapped - start).count(), ResidentMiB(pid)};
    if (program.ThenEnter) {
      const Clock::time_point pressed = Clock::now();
      PressEnter(display, first);
      const auto later = pressed + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(kMapTimeoutSeconds));
      if (WaitForTopLevelMap(display, root, later)) {
        run->AfterEnterMs =
            std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
      } else {
        std::fprintf(stderr, "%s: no second window within %.0f s of Enter\n", program.Name.c_str(),
                     kMapTimeoutSeconds);
        run.reset();
      }
    }
  } else {
    std::fprintf(stderr, "%s: no window mapped within %.0f s\n", program.Name.c_str(),
                 kMapTimeoutSeconds);
  }
  Stop(pid);
  XSelectInput(display, root, NoEventMask);
  XSync(display, True);
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintRow(const Program& p) {
  const auto [tMin, tMax] = std::minmax_element(p.StartMs.begin(), p.StartMs.end());
  const auto [mMin, mMax] = std::minmax_element(p.RssMiB.begin(), p.RssMiB.end());
  std::printf("%-14s %9.1f %7.1f %7.1f   %9.1f %7.1f %7.1f\n", p.Name.c_str(), Median(p.StartMs),
              *tMin, *tMax, Median(p.RssMiB), *mMin, *mMax);
}

int Usage() {
  std::fprintf(stderr,
               "usage: penwick-startup-probe [--rounds N] [--then-enter] NAME=PROGRAM "
               "NAME=PROGRAM...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 31;
  bool thenEnter = false;
  std::vector<Program> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc) {
      rounds = std::atoi(argv[++i]);
    } else if (arg == "--then-enter") {
      thenEnter = true;
    } else if (const auto eq = arg.find('='); eq != std::string::npos && eq > 0) {
      programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}, false, {}});
    } else {
      return Usage();
    }
  }
  if (programs.size() < 2 || rounds < 1) return Usage();
  programs.front().ThenEnter = thenEnter;

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "penwick-startup-probe: cannot open the display \"%s\"\n",
                 std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 2;
  }

  for (const Program& program : programs) {  // warm-up: caches, not figures
    if (!RunOnce(display, program)) return 1;
  }
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t k = 0; k < programs.size(); ++k) {
      Program& program = programs[round % 2 ? programs.size() - 1 - k : k];
      const std::optional<Run> run = RunOnce(display, program);
      if (!run) return 1;
      program.StartMs.push_back(run->StartMs);
      program.RssMiB.push_back(run->RssMiB);
      if (program.ThenEnter) program.AfterEnterMs.push_back(run->AfterEnterMs);
    }
  }
  XCloseDisplay(display);

  std::printf(
      "%d rounds after a warm-up: fork to the first map of a top-level window; VmRSS 1 s "
      "later\n",
      rounds);
  std::printf("%-14s %9s %7s %7s   %9s %7s %7s\n", "program", "median ms", "min", "max", "RSS MiB",
              "min", "max");
  for (const Program& program : programs) PrintRow(program);
  if (const Program& first = programs.front(); first.ThenEnter) {
    const auto [low, high] =
        std::minmax_element(first.AfterEnterMs.begin(), first.AfterEnterMs.end());
    std::printf(
        "%s: from Enter in its first window to the next window's map: median %.1f ms "
        "(min %.1f, max %.1f)\n",
        first.Name.c_str(), Median(first.AfterEnterMs), *low, *high);
  }
  for (std::size_t k = 1; k < programs.size(); ++k) {
    std::printf("%s / %s, ratio of medians: start-up %.3f, memory %.3f\n", programs[0].Name.c_str(),
                programs[k].Name.c_str(), Median(programs[0].StartMs) / Median(programs[k].StartMs),
                Median(programs[0].RssMiB) / Median(programs[k].RssMiB));
  }
  return 0;
}
