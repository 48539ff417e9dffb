#pragma once
// The device context of a CUPS destination. Each page is drawn by QPainter on
// a QPdfWriter in memory, in one fixed-pitch font sized so that 84 columns fit
// the printable width of A4 and Letter and lines are 50 units apart. Text is
// drawn cell by cell at its columns, left to right (TextColumns.h): an
// isolated field in its own direction within its columns; a glyph the font
// lacks from a font the system has for it, fitted to its cell.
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

#include <QBuffer>
#include <QFont>
#include <memory>
#include <string>

#include "CupsDestination.h"
#include "PrinterContext.h"

#include "SchedulerLink.h"
#include "TextColumns.h"

typedef struct cups_option_s cups_option_t;  // libcups's own name

class QPainter;
class QPdfWriter;

namespace printer {

// The escape result for a failed request: IPP status and HTTP status as libcups reports them.
int SpoolResultFor(int ippStatus, int httpStatus);

// The one printer font, and the line pitch it is laid out on.
QFont PrinterFont();
// What emoji clusters are drawn in: the colour emoji font, else the printer font.
const QFont& EmojiFont();
inline constexpr int kPrinterLinePitch = 50;

class CupsPrinterContext final : public PrinterContext {
 public:
  explicit CupsPrinterContext(PrinterDestination destination);
  // A job that was started and not ended is cancelled.
  ~CupsPrinterContext() override;

  TextMetric GetTextMetrics() const override { return metrics_; }
  int HorzRes() const override { return destination_.PrintableWidth(); }
  int VertRes() const override { return destination_.PrintableHeight(); }
  int GetTextExtent(std::string_view text) const override;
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
  void DrawRun(double x, int y, const TextRun& run);
  void DrawCell(double x, double baseline, const TextCell& cell);

  PrinterDestination destination_;
  QFont font_;
  TextMetric metrics_;
  double advance_ = 0;
  std::unique_ptr<SchedulerLink> link_;
  int jobId_ = 0;
  bool createAsked_ = false;  // a Create-Job went unanswered: its job may exist
  long long created_ = 0;     // when the job was made (or asked for), seconds since the epoch
  bool jobGivenUp_ = false;
  bool gone_ = false;
  bool ended_ = false;
  bool draft_ = false;
  AbortProcedure abort_;
  QBuffer pdf_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  bool pageEnded_ = false;
  std::string title_;
};

}  // namespace printer
