/*
 * Finds an export format by name and hands the register to that format's writer; only the journal
 * uses the fallback date.
 */
#include "Exports.h"

namespace penwick {

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
  if (name == "csv") return ExportFormat::Csv;
  if (name == "qif") return ExportFormat::Qif;
  if (name == "journal") return ExportFormat::Journal;
  return std::nullopt;
}

std::string ExportText(ExportFormat format, const Register& reg, CivilDate fallback) {
  switch (format) {
    case ExportFormat::Csv:
      return ExportCsv(reg);
    case ExportFormat::Qif:
      return ExportQif(reg);
    case ExportFormat::Journal:
      return ExportJournal(reg, fallback);
  }
  // Reached only by a value outside the enumeration.
  return {};
}

}  // namespace penwick
