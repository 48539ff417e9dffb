/*
 * Runs the printed register's lines through a printer that collects PDF bytes in memory and
 * returns them as a string.
 */
#include "RegisterPdf.h"

#include "RegisterListing.h"
#include "printerlayer/PdfLinePrinter.h"

namespace penwick {

Result<std::string> RegisterPdf(const Register& reg, fw::Window* owner) {
  printer::PdfLinePrinter printer(owner);
  if (!printer.Start(kRegisterDocumentTitle, owner))
    return Failure{"The pages could not be started."};
  // As Print Register sends them, line by line.
  for (const std::string& line : RegisterListing(reg)) printer.WriteLn(line);
  printer.Finish();
  // The results of writing and finishing are not looked at; an empty document is what marks a
  // failure here.
  if (printer.Document().isEmpty()) return Failure{"The pages could not be made."};
  // The size is passed because PDF data may contain zero bytes, which would end a plain C string
  // early.
  return std::string(printer.Document().constData(),
                     static_cast<std::size_t>(printer.Document().size()));
}

}  // namespace penwick
