#include "LinePrinter.h"

#include <QWidget>

#include "AbortDialog.h"
#include "SchedulerWait.h"
#include "core/Assert.h"
#include "framework/PendingMessages.h"
#include "framework/Window.h"

namespace printer {

using fw::Window;

bool UserAbort = false;
AbortDialog* ActiveAbortDialog = nullptr;
const LinePrinter* ActivePrinter = nullptr;

namespace {

// Disabling a Qt widget disables the windows it parents too; the abort
// dialog, like an owned popup, stays usable while its owner is disabled.
void EnableWindow(Window* window, bool enable) {
  if (!window || !window->Widget()) return;
  QWidget* widget = window->Widget();
  widget->setEnabled(enable);
  // A disabled window takes no input, and its close box is input too: the
  // window that owns a running job must not go away under it.
  HoldClose(window, !enable);
  if (enable) return;
  if (ActiveAbortDialog && ActiveAbortDialog->Widget())
    ActiveAbortDialog->Widget()->setEnabled(true);
}

}  // namespace

bool AbortProc() {
  // Escape and Cancel reach the dialog through the ordinary dispatch.
  if (!UserAbort) fw::DispatchPendingMessages();
  return !UserAbort;
}

LinePrinter::LinePrinter(Window* parentWindow) : ParentWindow(parentWindow) {
  UserAbort = false;
  ActivePrinter = this;
}

LinePrinter::~LinePrinter() {
  if (ActivePrinter == this) ActivePrinter = nullptr;
  // Commands always Finish a started job; should one not, its window must
  // not stay disabled under a dialog that nothing closes. What EndPrinting
  // does, without its virtual calls: a derived printer is already gone.
  if (!Printing) return;
  EnableWindow(OwnerWindow, true);
  DestroyAbortDialog();
  Printing = false;
}

bool LinePrinter::NewFrame() {
  return HasDeviceContext() && PrinterDevice::NewFrame();
}

bool LinePrinter::Start(const std::string& title, Window* owner) {
  OwnerWindow = owner;
  DC.reset();
  if (!GetDevice()) {
    ReportDeviceProblem(owner);
    return false;
  }
  if (!CreateDeviceContext()) return false;
  Title = title;
  TextMetrics = DC->GetTextMetrics();
  int width = 0;
  int height = 0;
  GetPageSize(width, height);
  PageWidth = static_cast<std::uint16_t>(width - 1);
  PageHeight = static_cast<std::uint16_t>(height - 1);
  HomePosition();
  return BeginJob();
}

bool LinePrinter::BeginJob() {
  // One job at a time: the owner is disabled while one runs.
  PENWICK_ASSERT(!Printing);
  Printing = false;
  if (!CreateAbortDialog()) {
    DeleteDeviceContext();
    ReportError(ErrAbortDialog);
    return false;
  }
  if (!InstallAbortProc()) {
    DeleteDeviceContext();
    CloseAbortDialog();
    ReportError(ErrSetAbortProc);
    return false;
  }
  EnableWindow(OwnerWindow, false);
  if (StartDocument()) {
    Printing = true;
    return true;
  }
  DeleteDeviceContext();
  CloseAbortDialog();
  EnableWindow(OwnerWindow, true);
  ReportError(ErrStartDoc);
  return false;
}

bool LinePrinter::InstallAbortProc() {
  return SetAbortProc(&AbortProc);
}

bool LinePrinter::Write(std::string_view text) {
  const int width = TextWidth(text);
  if (static_cast<int>(X) + width > static_cast<int>(PageWidth)) NewLine();
  if (!PutText(text)) return false;
  X = static_cast<std::uint16_t>(X + width);
  return true;
}

bool LinePrinter::WriteLn(std::string_view text) {
  if (!Write(text)) return false;
  NewLine();
  return true;
}

bool LinePrinter::PutText(std::string_view text) {
  return HasDeviceContext() && DC->TextOut(X, Y, text);
}

void LinePrinter::Finish() {
  EndJob();
  EndPrinting();
}

void LinePrinter::GetPageSize(int& width, int& height) {
  width = DC->HorzRes();
  height = DC->VertRes();
}

int LinePrinter::LineHeight() const {
  return TextMetrics.TmHeight + TextMetrics.TmExternalLeading;
}

void LinePrinter::NewLine() {
  X = 0;
  Y = static_cast<std::uint16_t>(Y + LineHeight());
  CheckPageEnd();
}

void LinePrinter::CheckPageEnd() {
  if (Y > PageHeight) NewPage();
}

void LinePrinter::NewPage() {
  if (!Printing) return;
  HomePosition();
  NewFrame();
}

void LinePrinter::HomePosition() {
  X = 0;
  Y = 0;
}

bool LinePrinter::CreateAbortDialog() {
  auto dialog = std::make_unique<AbortDialog>(ParentWindow);
  ActiveAbortDialog = dialog.get();
  if (!dialog->Create()) {
    ActiveAbortDialog = nullptr;
    return false;
  }
  dialog->Show();
  ActiveAbortDialog = dialog.release();
  return true;
}

void LinePrinter::CloseAbortDialog() {
  DestroyAbortDialog();
}

void LinePrinter::DestroyAbortDialog() {
  delete ActiveAbortDialog;
  ActiveAbortDialog = nullptr;
}

void LinePrinter::EndPrinting() {
  EnableWindow(OwnerWindow, true);
  CloseAbortDialog();
  Printing = false;
}

void LinePrinter::ReportError(int code) {
  DestroyAbortDialog();
  PrinterDevice::ReportError(code);
}

int LinePrinter::TextWidth(std::string_view text) const {
  if (text.empty() || !DC) return 0;
  // The low byte only: see the header.
  return DC->GetTextExtent(text) & 0xFF;
}

int LinePrinter::CharWidth() const {
  return TextMetrics.TmAveCharWidth;
}

int LinePrinter::CharHeight() const {
  return TextMetrics.TmHeight;
}

}  // namespace printer
