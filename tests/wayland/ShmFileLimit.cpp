// The smallest program that shows a fault of Qt's Wayland platform (6.4):
// under a file-size limit smaller than a window's pixels, the shared-memory
// file of the window's buffer cannot be made that large; Qt says
// "QWaylandShmBuffer: failed: File too large" and then uses the buffer it
// has not got, and the program ends by SIGSEGV. A program cannot keep a
// window on the screen under such a limit, whatever it does.
// Usage: qt-shm-file-limit BYTES (0: no limit). Exits 0 once the window has
// been drawn.
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdlib>

int main(int argc, char** argv) {
  // As a program that reports a failed write does: the write fails with
  // EFBIG instead of the signal ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  const long bytes = argc == 2 ? std::atol(argv[1]) : 0;
  QApplication app(argc, argv);
  if (bytes > 0) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
  }
  QWidget window;
  window.resize(300, 200);
  window.show();
  QTimer::singleShot(1000, &app, &QApplication::quit);
  return app.exec();
}
