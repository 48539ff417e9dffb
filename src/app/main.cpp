#include <QApplication>
#include <cstdio>

#include "CommandLine.h"
#include "PenwickApplication.h"
#include "core/RegisterFile.h"
#include "exchange/Exports.h"
#include "framework/Clock.h"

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

// --export: the register file in another program's format on standard
// output; a file that cannot be read is told on standard error (status 1).
int exportFile(const penwick::CommandLine& line) {
  penwick::Register reg;
  const penwick::Result<penwick::FileStamp> read = penwick::LoadRegisterFile(line.File, reg);
  if (!read) {
    std::fprintf(stderr, "penwick: cannot read %s: %s\n", line.File.c_str(), read.Error().c_str());
    return 1;
  }
  reg.SetRegisterOpen(reg.RowCount() > 0);
  // The journal's date for rows when no row has one.
  const QDate today = fw::clock::Today();
  const std::string text = penwick::ExportText(*penwick::ExportFormatNamed(line.Format), reg,
                                               {today.year(), today.month(), today.day()});
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::perror("penwick: cannot write the export");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const penwick::CommandLine line =
      penwick::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (line.What == penwick::CommandLine::Action::Export) return exportFile(line);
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
