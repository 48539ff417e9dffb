#pragma once
// A print job of text lines on the default printer: the abort dialog and the
// abort procedure, the position of the next line, line advance and page
// breaks. There are no margins: the first line's top is at the top of the
// printable area, each line is LineHeight below the last, and a page holds
// PageHeight / LineHeight + 1 lines. Commands construct one, Start it (false:
// nothing is open), WriteLn each line and Finish.

#include <cstdint>
#include <string>
#include <string_view>

#include "PrinterDevice.h"

namespace fw {
class Window;
}

namespace printer {

class AbortDialog;

// One job runs at a time: set by the abort dialog's Cancel, read by AbortProc.
extern bool UserAbort;
extern AbortDialog* ActiveAbortDialog;

class LinePrinter;
// The printer that exists, while one does: whether its job has been opened
// (IsPrinting) tells a page break from the wait for the scheduler to make
// the job, both of which run the abort procedure.
extern const LinePrinter* ActivePrinter;

class LinePrinter : public PrinterDevice {
 public:
  // `parentWindow` parents the abort dialog. Sets UserAbort to false.
  explicit LinePrinter(fw::Window* parentWindow);
  ~LinePrinter() override;

  bool NewFrame() override;
  virtual bool Start(const std::string& title, fw::Window* owner);
  virtual bool BeginJob();
  virtual bool InstallAbortProc();
  virtual bool Write(std::string_view text);
  virtual bool WriteLn(std::string_view text);
  virtual bool PutText(std::string_view text);
  virtual void Finish();
  virtual void GetPageSize(int& width, int& height);
  virtual int LineHeight() const;
  virtual void NewLine();
  virtual void CheckPageEnd();
  virtual void NewPage();
  virtual void HomePosition();
  virtual bool CreateAbortDialog();
  virtual void CloseAbortDialog();
  virtual void EndPrinting();
  // Closes the abort dialog first: a message box never stands over a
  // "Cancel Printing" box of a job that has failed.
  void ReportError(int code) override;
  // The low 8 bits of the text's width (0 to 255), not the whole width, as
  // the job's layout has always measured. Kept so: Write's test for a line
  // that no longer fits reads it, and with the whole width a line wider than
  // the page would be pushed down a line, a blank one before it; as it is,
  // such a line is drawn from the left edge and cut off by the device.
  virtual int TextWidth(std::string_view text) const;
  virtual int CharWidth() const;
  virtual int CharHeight() const;

  std::uint16_t CurrentY() const { return Y; }
  bool IsPrinting() const { return Printing; }

 protected:
  std::uint16_t PageWidth = 0;
  std::uint16_t PageHeight = 0;
  std::uint16_t X = 0;
  std::uint16_t Y = 0;
  TextMetric TextMetrics;
  bool Printing = false;
  fw::Window* ParentWindow;

 private:
  static void DestroyAbortDialog();
};

// Registered with each job: dispatches the application's pending messages (so
// that the abort dialog's Cancel works) unless the user has cancelled; then
// false when the user has cancelled.
bool AbortProc();

}  // namespace printer
