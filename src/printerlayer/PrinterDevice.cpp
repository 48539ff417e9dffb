/*
 * Carries a print job from the default printer's lookup to its last escape. GetDevice fills the
 * names and keeps the destination, CreateDeviceContext builds DC from that destination, and the
 * document methods then send their escapes through DoEscape. DoEscape is the one place where a
 * spooler result becomes a message box, so its callers only test for a positive result. Lookup
 * failures take another path: they are stored in problem_ and schedulerProblem_ until
 * ReportDeviceProblem shows them.
 */
#include "PrinterDevice.h"

#include "CupsDestination.h"
#include "CupsPrinterContext.h"
#include "SchedulerMessages.h"
#include "SchedulerWait.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"

namespace printer {

using fw::kMbIconExclamation;
using fw::kMbOk;
using fw::MessageBox;
using fw::Window;
namespace {

struct ErrorMessage {
  const char* Text;
  const char* Caption;
};

// By ErrorCode.
constexpr ErrorMessage kErrors[] = {
    {"The application has terminated the print job", "Application Termination"},
    {"An unidentified printer error has occured", "General Error"},
    {"There is not enough disk space for spooling", "Out of disk space"},
    {"There is not enough memory for spooling", "Out of memory"},
    {"The user terminated the print job from the spooler", "User Termination"},
    {"Cannot start the printer", "Printer Error"},
    {"Cannot create the print dialog", "Printer Error"},
    {"Error setting Abort Procedure", "Abort Proc Error"},
};

// The error code of a spooler result from -1 to -5, or of a scheduler that
// does not answer; -1 for any other.
int ErrorCodeOf(int result) {
  // Codes start at 0 (ErrAppAbort), so "nothing to report" has to be negative.
  switch (result) {
    case kSpAppAbort:
      return ErrAppAbort;
    case kSpError:
      return ErrGeneral;
    case kSpOutOfDisk:
      return ErrOutOfDisk;
    case kSpOutOfMemory:
      return ErrOutOfMemory;
    case kSpUserAbort:
      return ErrUserAbort;
    case kSpNoAnswer:
      return ErrNoAnswer;
    default:
      return -1;
  }
}

}  // namespace

PrinterDevice::PrinterDevice() = default;
// Defined here because the header only forward-declares PrinterDestination, and deleting it
// through the unique_ptr needs the complete type.
PrinterDevice::~PrinterDevice() = default;

void PrinterDevice::DeleteDeviceContext() {
  DC.reset();
}

bool PrinterDevice::GetDevice() {
  // Filled locally and kept only on success: a failed lookup changes problem_ but leaves the
  // earlier names and destination as they were.
  auto destination = std::make_unique<PrinterDestination>();
  // The window repaints while the scheduler is asked, and stays.
  const CloseHeld held(OwnerWindow);
  switch (FindDefaultDestination(*destination, &RepaintWhileWaiting, schedulerProblem_)) {
    case DestinationLookup::Found:
      break;
    case DestinationLookup::NoDefault:
      problem_ = DeviceProblem::NoDefault;
      return false;
    case DestinationLookup::Failed:
      problem_ = DeviceProblem::Scheduler;
      return false;
  }
  problem_ = DeviceProblem::None;
  DeviceName = destination->Name;
  DriverName = kCupsDriverName;
  PortName = destination->DeviceUri;
  // CUPS always spools.
  SpoolerOff = false;
  // Moved last, since the lines above still read through the local pointer.
  destination_ = std::move(destination);
  return true;
}

void PrinterDevice::ReportDeviceProblem(Window* owner) const {
  switch (problem_) {
    case DeviceProblem::None:
      return;
    case DeviceProblem::NoDefault:
      MessageBox(owner,
                 "There is no default printer\r\nChoose one in the printer settings, or with: "
                 "lpoptions -d PRINTER",
                 "Printer Error", kMbOk | kMbIconExclamation);
      return;
    case DeviceProblem::Scheduler:
      // A lookup the user gave up has an empty text, so no box appears for it.
      ReportSchedulerProblem(owner, schedulerProblem_);
      return;
  }
}

bool PrinterDevice::CreateDeviceContext() {
  // Needs an earlier successful GetDevice, which alone sets destination_.
  if (!destination_) return false;
  DC = std::make_unique<CupsPrinterContext>(*destination_);
  return DC != nullptr;
}

bool PrinterDevice::StartDocument() {
  EscapeInput input;
  input.Text = Title;
  return DoEscape(Escape::StartDoc, input) > 0;
}

bool PrinterDevice::EndDocument() {
  return DoEscape(Escape::EndDoc) > 0;
}

bool PrinterDevice::NewFrame() {
  return DoEscape(Escape::NewFrame) > 0;
}

void PrinterDevice::EndJob() {
  // The document is ended only if its last page went out; the context is deleted either way.
  if (NewFrame()) EndDocument();
  DeleteDeviceContext();
}

int PrinterDevice::DoEscape(Escape escape, const EscapeInput& input) {
  // Without a context there is no job to report on.
  if (!DC) return kSpJobGone;
  const int result = DC->DoEscape(escape, input);
  // For example, kSpOutOfDisk becomes ErrOutOfDisk (2), which shows kErrors[2], "There is not
  // enough disk space for spooling". The caller still gets the raw result.
  if (const int code = ErrorCodeOf(result); code >= 0) ReportError(code);
  return result;
}

void PrinterDevice::ReportError(int code) {
  // ErrNoAnswer (8) lies just past the eight entries of kErrors, so it must be handled before the
  // range check, which would drop it silently.
  if (code == ErrNoAnswer) {
    ReportSchedulerProblem(OwnerWindow, {SchedulerFault::NoAnswer, {}});
    return;
  }
  if (code < 0 || code >= static_cast<int>(std::size(kErrors))) return;
  MessageBox(OwnerWindow, kErrors[code].Text, kErrors[code].Caption, kMbOk | kMbIconExclamation);
}

void PrinterDevice::AbortDocument() {
  DoEscape(Escape::AbortDoc);
}

void PrinterDevice::AbortJob() {
  // The abort escape needs DC, so it goes before the deletion; its result is not used, and the
  // context goes even if it fails.
  AbortDocument();
  DeleteDeviceContext();
}

bool PrinterDevice::FlushOutput() {
  return DoEscape(Escape::FlushOutput) > 0;
}

bool PrinterDevice::SetAbortProc(AbortProcedure procedure) {
  EscapeInput input;
  input.Procedure = std::move(procedure);
  return DoEscape(Escape::SetAbortProc, input) > 0;
}

bool PrinterDevice::DraftModeOn() {
  EscapeInput input;
  input.Flag = true;
  return DoEscape(Escape::DraftMode, input) > 0;
}

bool PrinterDevice::DraftModeOff() {
  return DoEscape(Escape::DraftMode) > 0;
}

}  // namespace printer
