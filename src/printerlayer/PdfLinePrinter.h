#pragma once
// A line printer whose pages go to a PDF in memory instead of to a printer:
// the lines, the font and the page breaks of a printed job, on the page of
// the default printer's settings when a scheduler names one, else on
// Letter. It makes no job and shows no abort dialog; once the page is known
// nothing waits on a scheduler.

#include <QByteArray>

#include "CupsDestination.h"
#include "LinePrinter.h"

namespace printer {

class PdfLinePrinter : public LinePrinter {
 public:
  explicit PdfLinePrinter(fw::Window* parentWindow) : LinePrinter(parentWindow) {}

  bool GetDevice() override;
  bool CreateDeviceContext() override;
  bool CreateAbortDialog() override { return true; }
  void CloseAbortDialog() override {}
  bool InstallAbortProc() override { return true; }

  // The whole document once Finish has ended it; empty before, or when it failed.
  const QByteArray& Document() const { return document_; }

 private:
  PrinterDestination page_;
  QByteArray document_;
};

}  // namespace printer
