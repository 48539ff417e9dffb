#pragma once
// The modeless dialog shown while a job runs, from the template "PRINTDLGBOX"
// that the printer layer ships: "Cancel Printing" and a Cancel button, under
// the program's name (ProgramInfo). Its Cancel (button 2, Escape) only sets
// UserAbort; the dialog stays open until the job ends.

#include "framework/Dialog.h"

namespace printer {

// Asked for as the job's code always has; names match regardless of case.
inline constexpr const char* kAbortDialogTemplate = "PrintDlgBox";

class AbortDialog : public fw::Dialog {
 public:
  explicit AbortDialog(fw::Window* parent);
  void Notify(int controlId, int code) override;
};

}  // namespace printer
