#pragma once
// The printer device: finds the default printer, makes and deletes its device
// context, wraps the escapes and turns the spooler's failures into message
// boxes (exclamation icon, OK, owned by the window that started the job).
// Only LinePrinter, which adds the job, is ever made.

#include <memory>
#include <string>

#include "PrinterContext.h"
#include "PrinterDriver.h"
#include "SchedulerLink.h"

namespace fw {
class Window;
}

namespace printer {

struct PrinterDestination;

// Why the default printer could not be found.
enum class DeviceProblem {
  None,
  NoDefault,  // the scheduler answers but names no default destination
  Scheduler,  // the scheduler failed the lookup (SchedulerProblem says how)
};

// ReportError's codes, each with its message box (PrinterDevice.cpp). The
// first five are the spooler's failures, which DoEscape reports; the next
// three are BeginJob's; the last, a scheduler that does not answer in time,
// DoEscape reports too.
enum ErrorCode : int {
  ErrAppAbort = 0,      // an escape returned SpAppAbort
  ErrGeneral = 1,       // SpError
  ErrOutOfDisk = 2,     // SpOutOfDisk
  ErrOutOfMemory = 3,   // SpOutOfMemory
  ErrUserAbort = 4,     // SpUserAbort
  ErrStartDoc = 5,      // STARTDOC failed: "Cannot start the printer"
  ErrAbortDialog = 6,   // the abort dialog could not be made
  ErrSetAbortProc = 7,  // SETABORTPROC failed
  ErrNoAnswer = 8,      // SpNoAnswer: "The print scheduler does not answer" and its address
};

class PrinterDevice {
 public:
  PrinterDevice();
  virtual ~PrinterDevice();
  PrinterDevice(const PrinterDevice&) = delete;
  PrinterDevice& operator=(const PrinterDevice&) = delete;

  virtual void DeleteDeviceContext();
  // Opens the setup dialog of the default printer's driver, owned by `owner`:
  // its "ExtDeviceMode" (prompting, the result copied into DevMode), else its
  // "DEVICEMODE", else nothing.
  virtual void Setup(fw::Window* owner);
  // The default destination into DeviceName, DriverName and PortName; false
  // when there is none (LastDeviceProblem says why).
  virtual bool GetDevice();
  virtual bool CreateDeviceContext();
  virtual bool StartDocument();
  virtual bool EndDocument();
  virtual bool NewFrame();
  const std::string& GetPortName() const { return PortName; }
  bool HasDeviceContext() const { return DC != nullptr; }
  const std::string& GetDeviceName() const { return DeviceName; }
  const std::string& GetDriverName() const { return DriverName; }
  virtual void EndJob();
  // The escape's result unchanged; a spooler failure from -1 to -5, or a scheduler
  // that does not answer (SpNoAnswer), is reported first.
  virtual int DoEscape(Escape escape, const EscapeInput& input = {});
  // Shows the message box of an ErrorCode; other codes do nothing.
  virtual void ReportError(int code);
  virtual void AbortDocument();
  virtual void AbortJob();
  virtual bool FlushOutput();
  virtual bool SetAbortProc(AbortProcedure procedure);
  virtual bool DraftModeOn();
  virtual bool DraftModeOff();

  DeviceProblem LastDeviceProblem() const { return problem_; }
  // After a failed GetDevice: tells the user that there is no default printer
  // or how the scheduler failed (SchedulerMessages.h), in a "Printer Error"
  // box owned by `owner`. Other failures stay quiet.
  void ReportDeviceProblem(fw::Window* owner) const;

  // Our driver for every CUPS destination.
  static constexpr const char* kCupsDriverName = "CUPS";

 protected:
  std::unique_ptr<PrinterContext> DC;
  fw::Window* OwnerWindow = nullptr;
  std::string Title;
  std::string DeviceName;
  std::string DriverName;
  bool SpoolerOff = false;
  std::string PortName;
  // What the driver's setup dialog chose last; printing reads the user's
  // stored choices, not this.
  DevModeRecord DevMode;

 private:
  std::unique_ptr<PrinterDestination> destination_;
  DeviceProblem problem_ = DeviceProblem::None;
  SchedulerProblem schedulerProblem_;
};

}  // namespace printer
