#include <filesystem>
#include <string>
#include <vector>

#include "ExchangeCommands.h"
#include "Exports.h"
#include "document/Document.h"
#include "framework/FileDialog.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/RegisterReading.h"
#include "storage/AtomicFile.h"

namespace penwick {
namespace {

// In the order of the dialog's types.
constexpr ExportFormat kFormats[] = {ExportFormat::Csv, ExportFormat::Qif, ExportFormat::Journal};

// The format a file's extension names; else the type chosen in the dialog.
ExportFormat formatFor(const std::string& path, int chosen) {
  const std::string extension = std::filesystem::path(path).extension().string();
  if (extension == ".csv" || extension == ".CSV") return ExportFormat::Csv;
  if (extension == ".qif" || extension == ".QIF") return ExportFormat::Qif;
  if (extension == ".journal" || extension == ".ledger") return ExportFormat::Journal;
  return chosen >= 0 ? kFormats[chosen] : ExportFormat::Csv;
}

}  // namespace

void Export(CommandHost& host) {
  const Document& doc = host.Doc();
  const std::vector<fw::FileType> types = {
      {"CSV", "*.csv"}, {"QIF", "*.qif"}, {"Journal (hledger, ledger)", "*.journal *.ledger"}};
  // Beside the register, under its name, when it has a file.
  std::string path = "*.csv";
  if (!doc.NoFileName())
    path = std::filesystem::path(doc.FileName()).replace_extension(".csv").string();
  int chosen = 0;
  if (fw::FileSaveDialog(&host.Owner(), path, types, &chosen, "Export") != fw::IdOk) return;

  const TodayTexts today = host.GetToday();
  const std::string text =
      ExportText(formatFor(path, chosen), doc.Reg(), CivilDate{today.Year, today.Month, today.Day});
  const WriteResult written = WriteFileAtomically(path, text);
  if (!written.Ok)
    TellFileError(host, "The register could not be exported to", path, written.Error, "Export");
}

}  // namespace penwick
