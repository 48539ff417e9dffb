#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <utility>

#include "CommandLine.h"
#include "CommandLineImport.h"
#include "PenwickApplication.h"
#include "exchange/Exports.h"
#include "exchange/StatementReading.h"
#include "framework/Clock.h"
#include "print/RegisterPdf.h"
#include "storage/RegisterFileIo.h"

namespace {

// --help, --version and misuse are answered without a display.
int Answer(const penwick::CommandLine& line) {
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
int ExportFile(const penwick::CommandLine& line, char** argv) {
  penwick::Register reg;
  const penwick::Result<penwick::FileStamp> read = penwick::LoadRegisterFile(line.File, reg);
  if (!read) {
    std::fprintf(stderr, "penwick: cannot read %s: %s\n", line.File.c_str(), read.Error().c_str());
    return 1;
  }
  reg.SetRegisterOpen(reg.RowCount() > 0);
  std::string text;
  if (line.Format == penwick::kPdfFormat) {
    // The printer font is laid out without a display, and with a runtime
    // folder of its own where the session has none, which Qt would name on
    // standard error.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir runtime(QDir::tempPath() + "/penwick-runtime-XXXXXX");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
      qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    int qtArgc = 1;
    const QApplication qt(qtArgc, argv);
    // Names the pages' creator, as in a printed job.
    const penwick::PenwickApplication app;
    penwick::Result<std::string> pages = penwick::RegisterPdf(reg, nullptr);
    if (!pages) {
      std::fprintf(stderr, "penwick: cannot export %s: %s\n", line.File.c_str(),
                   pages.Error().c_str());
      return 1;
    }
    text = std::move(pages.Value());
  } else {
    // The journal's date for rows when no row has one.
    const QDate today = fw::clock::Today();
    text = penwick::ExportText(*penwick::ExportFormatNamed(line.Format), reg,
                               {today.year(), today.month(), today.day()});
  }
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
  if (line.What == penwick::CommandLine::Action::Export) return ExportFile(line, argv);
  if (line.What == penwick::CommandLine::Action::Import ||
      line.What == penwick::CommandLine::Action::ImportPlan)
    return penwick::RunImportFromCommandLine(line);
  if (line.What != penwick::CommandLine::Action::Run) return Answer(line);
  // The toolkit reads nothing from the command line either.
  int qtArgc = 1;
  QApplication qt(qtArgc, argv);
  QApplication::setApplicationName("penwick");
  // The desktop entry's name: the desktop finds the window's icon through it.
  QApplication::setDesktopFileName("org.penwick.penwick");
  // What readings of statements left when Penwick was killed during one.
  penwick::SweepReadingFolders();
  penwick::PenwickApplication app;
  if (line.File.empty()) return app.Run();
  return app.RunOpening(line.File);
}
