#pragma once
// A printer's device context: the page a job draws on, its font's metrics, and
// the escapes that control the job. The CUPS context is the real one; tests
// put stand-ins of their own in its place.

#include <functional>
#include <string_view>

namespace printer {

// Results of the escapes: above 0 is success. The spooler's failures:
inline constexpr int kSpError = -1;        // any other spooler or connection failure
inline constexpr int kSpAppAbort = -2;     // the abort procedure cancelled the job
inline constexpr int kSpUserAbort = -3;    // the job was cancelled or aborted on the server
inline constexpr int kSpOutOfDisk = -4;    // no room for the spool data
inline constexpr int kSpOutOfMemory = -5;  // no memory for the spool data
// The job has already been cancelled or has failed: no further message, so a
// failed job is reported once, not once per page.
inline constexpr int kSpJobGone = -6;
// The scheduler did not answer a request of the job in time; the job is gone.
inline constexpr int kSpNoAnswer = -7;

enum class Escape {
  NewFrame = 1,
  AbortDoc = 2,
  FlushOutput = 6,
  DraftMode = 7,
  SetAbortProc = 9,
  StartDoc = 10,
  EndDoc = 11,
};

// Called while the spooler works on a page; false cancels the job.
using AbortProcedure = std::function<bool()>;

// What an escape takes: the document title (StartDoc), the flag (DraftMode)
// or the procedure (SetAbortProc).
struct EscapeInput {
  std::string_view Text;
  bool Flag = false;
  AbortProcedure Procedure;
};

// The metrics of the context's one font, in device units, under the classic
// record's field names, which the layout rules are written in.
struct TextMetric {
  int TmHeight = 0;
  int TmAscent = 0;
  int TmDescent = 0;
  int TmExternalLeading = 0;
  int TmAveCharWidth = 0;
};

class PrinterContext {
 public:
  virtual ~PrinterContext() = default;
  virtual TextMetric GetTextMetrics() const = 0;
  // The printable area: HORZRES and VERTRES.
  virtual int HorzRes() const = 0;
  virtual int VertRes() const = 0;
  virtual int GetTextExtent(std::string_view text) const = 0;
  // Draws `text` with its top-left corner at (x, y) of the printable area on
  // the current page.
  virtual bool TextOut(int x, int y, std::string_view text) = 0;
  virtual int DoEscape(Escape escape, const EscapeInput& input) = 0;
};

}  // namespace printer
