#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ExchangeCommands.h"
#include "Exports.h"
#include "document/Document.h"
#include "framework/FileDialog.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/RegisterReading.h"
#include "print/RegisterPdf.h"
#include "storage/AtomicFile.h"

namespace penwick {
namespace {

// A text format, or none for the printed register's pages.
using ExportType = std::optional<ExportFormat>;
constexpr ExportType kPrintedPages = std::nullopt;

// In the order of the dialog's types.
constexpr ExportType kTypes[] = {ExportFormat::Csv, ExportFormat::Qif, ExportFormat::Journal,
                                 kPrintedPages};

// The type a file's extension names; else the type chosen in the dialog.
ExportType TypeFor(const std::string& path, int chosen) {
  const std::string extension = std::filesystem::path(path).extension().string();
  if (extension == ".csv" || extension == ".CSV") return ExportFormat::Csv;
  if (extension == ".qif" || extension == ".QIF") return ExportFormat::Qif;
  if (extension == ".journal" || extension == ".ledger") return ExportFormat::Journal;
  if (extension == ".pdf" || extension == ".PDF") return kPrintedPages;
  return chosen >= 0 ? kTypes[chosen] : ExportFormat::Csv;
}

}  // namespace

void Export(CommandHost& host) {
  const Document& doc = host.Doc();
  const std::vector<fw::FileType> types = {{"CSV", "*.csv"},
                                           {"QIF", "*.qif"},
                                           {"Journal (hledger, ledger)", "*.journal *.ledger"},
                                           {"PDF (the printed register)", "*.pdf"}};
  // Beside the register, under its name, when it has a file.
  std::string path = "*.csv";
  if (!doc.NoFileName())
    path = std::filesystem::path(doc.FileName()).replace_extension(".csv").string();
  int chosen = 0;
  if (fw::FileSaveDialog(&host.Owner(), path, types, &chosen, "Export") != fw::kIdOk) return;

  const ExportType type = TypeFor(path, chosen);
  std::string text;
  if (type) {
    const TodayTexts today = host.GetToday();
    text = ExportText(*type, doc.Reg(), CivilDate{today.Year, today.Month, today.Day});
  } else {
    // A failure has been told by the printer layer; nothing is written.
    Result<std::string> pages = RegisterPdf(doc.Reg(), &host.Owner());
    if (!pages) return;
    text = std::move(pages.Value());
  }
  const Result<FileStamp> written = WriteFileAtomically(path, text);
  if (!written)
    TellFileError(host, "The register could not be exported to", path, written.Error(), "Export");
}

}  // namespace penwick
