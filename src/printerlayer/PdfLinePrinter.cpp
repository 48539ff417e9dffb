/*
 * Turns a line printer's job into PDF bytes held in memory. Start first calls GetDevice, which
 * settles the page, then CreateDeviceContext, which builds a context on a copy of it. Text and
 * escapes then pass through that context to its PdfPages, and EndDoc stores the finished bytes in
 * the printer's own array.
 */
#include "PdfLinePrinter.h"

#include <memory>
#include <utility>

#include "PdfPages.h"
#include "SchedulerWait.h"

namespace printer {
namespace {

// The device context of a PDF file: the pages as the scheduler gets them,
// kept in `document` when the document ends.
class PdfFileContext final : public PrinterContext {
 public:
  PdfFileContext(PrinterDestination destination, QByteArray& document)
      : destination_(std::move(destination)), document_(document) {}

  TextMetric GetTextMetrics() const override { return pages_.Metrics(); }
  int HorzRes() const override { return destination_.PrintableWidth(); }
  int VertRes() const override { return destination_.PrintableHeight(); }
  int GetTextExtent(std::string_view text) const override { return pages_.TextExtent(text); }
  bool TextOut(int x, int y, std::string_view text) override { return pages_.TextOut(x, y, text); }
  int DoEscape(Escape escape, const EscapeInput& input) override {
    switch (escape) {
      case Escape::StartDoc:
        return pages_.Begin(std::string(input.Text), destination_) ? 1 : kSpOutOfMemory;
      case Escape::NewFrame:
        if (!pages_.Begun()) return kSpError;
        pages_.EndPage();
        return 1;
      case Escape::EndDoc:
        if (!pages_.Begun()) return kSpError;
        document_ = pages_.Finish();
        return 1;
      case Escape::AbortDoc:
        pages_.Abandon();
        return 1;
      // Nothing is spooled here, so these have no effect; they still return 1 because only results
      // above 0 count as success.
      case Escape::SetAbortProc:
      case Escape::DraftMode:
      case Escape::FlushOutput:
        return 1;
    }
    return kSpError;
  }

 private:
  PrinterDestination destination_;
  QByteArray& document_;
  PdfPages pages_;
};

}  // namespace

bool PdfLinePrinter::GetDevice() {
  SchedulerProblem problem;
  // Any result but Found falls back to Letter, starting from an emptied page so that nothing of
  // the lookup remains; Start therefore never reports a device problem here.
  if (FindDefaultDestination(page_, &RepaintWhileWaiting, problem) != DestinationLookup::Found) {
    page_ = {};
    SetLetterPage(page_);
  }
  DeviceName = "PDF";
  return true;
}

bool PdfLinePrinter::CreateDeviceContext() {
  // Emptied before each job, so one that fails does not leave the previous PDF in Document().
  document_.clear();
  DC = std::make_unique<PdfFileContext>(page_, document_);
  return true;
}

}  // namespace printer
