#pragma once
// The device context of a CUPS destination. The pages are drawn into a PDF in
// memory (PdfPages.h).
// STARTDOC creates the CUPS job with the title and the destination's options,
// so it stands in the queue from the start; NEWFRAME ends the page, calls the
// abort procedure and checks the job on the server; ENDDOC sends the PDF in
// chunks and closes the job; ABORTDOC cancels it. Every request waits with
// the abort procedure and has its deadline (SchedulerLink): one that misses
// it gives SpNoAnswer, one the abort procedure gives up SpAppAbort. A job
// that was made and then fails or is given up is cancelled on the scheduler,
// later when the scheduler does not answer now; until it is whole it is noted
// for a later run to cancel (KeptJobs.h). Once the job
// has been cancelled or has failed, every later escape returns SpJobGone.

#include <memory>
#include <string>

#include "CupsDestination.h"
#include "PdfPages.h"
#include "PrinterContext.h"
#include "SchedulerLink.h"

typedef struct cups_option_s cups_option_t;  // libcups's own name

namespace printer {

// The escape result for a failed request: IPP status and HTTP status as libcups reports them.
int SpoolResultFor(int ippStatus, int httpStatus);

class CupsPrinterContext final : public PrinterContext {
 public:
  explicit CupsPrinterContext(PrinterDestination destination);
  // A job that was started and not ended is cancelled.
  ~CupsPrinterContext() override;

  TextMetric GetTextMetrics() const override { return pages_.Metrics(); }
  int HorzRes() const override { return destination_.PrintableWidth(); }
  int VertRes() const override { return destination_.PrintableHeight(); }
  int GetTextExtent(std::string_view text) const override { return pages_.TextExtent(text); }
  bool TextOut(int x, int y, std::string_view text) override;
  int DoEscape(Escape escape, const EscapeInput& input) override;

 private:
  int StartDoc(std::string_view title);
  int CreateJob(http_t* http, int count, cups_option_t* options);
  int NewFrame();
  int EndDoc();
  int AbortDoc();
  int DraftMode(bool on);
  // Marks the job as gone, gives it up and returns `result`.
  int Failed(int result);
  // The result of a request that failed on the link: SpNoAnswer, SpAppAbort,
  // or `otherwise` when the scheduler answered or cannot be reached.
  int FailedRequest(int otherwise);
  // Cancels, now or once the scheduler answers, a job made and not ended.
  void GiveUpJob();
  // Cancelled or aborted on the server: SpUserAbort; unreachable: SpError; else 0.
  int ServerVerdict();
  void EndPainting();

  PrinterDestination destination_;
  PdfPages pages_;
  std::unique_ptr<SchedulerLink> link_;
  int jobId_ = 0;
  bool createAsked_ = false;  // a Create-Job went unanswered: its job may exist
  long long created_ = 0;     // when the job was made (or asked for), seconds since the epoch
  bool jobGivenUp_ = false;
  bool gone_ = false;
  bool ended_ = false;
  bool draft_ = false;
  AbortProcedure abort_;
  std::string title_;
};

}  // namespace printer
