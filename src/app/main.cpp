#include <QApplication>
#include <cstdio>

#include "CommandLine.h"
#include "PenwickApplication.h"

namespace {

// --help, --version and misuse are answered without a display.
int answer(const penwick::CommandLine& line) {
  using Action = penwick::CommandLine::Action;
  if (line.What == Action::Help) std::fputs(penwick::UsageText().c_str(), stdout);
  if (line.What == Action::Version) std::fputs(penwick::VersionText().c_str(), stdout);
  if (line.What != Action::Misuse) return 0;
  std::fprintf(stderr, "penwick: %s\nTry 'penwick --help' for more information.\n",
               line.Message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const penwick::CommandLine line =
      penwick::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (line.What != penwick::CommandLine::Action::Run) return answer(line);
  // The toolkit reads nothing from the command line either.
  int qtArgc = 1;
  QApplication qt(qtArgc, argv);
  QApplication::setApplicationName("penwick");
  // The desktop entry's name: the desktop finds the window's icon through it.
  QApplication::setDesktopFileName("org.penwick.penwick");
  penwick::PenwickApplication app;
  if (line.File.empty()) return app.Run();
  return app.RunOpening(line.File);
}
