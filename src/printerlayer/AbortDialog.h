#pragma once
// The modeless dialog shown while a job runs ("PRINTDLGBOX"). Its Cancel
// (button 2, Escape) only sets UserAbort; the dialog stays open until the job
// ends.

#include "framework/Dialog.h"

namespace printer {

inline constexpr const char* kAbortDialogTemplate = "PrintDlgBox";

class AbortDialog : public fw::Dialog {
 public:
  explicit AbortDialog(fw::Window* parent);
  void Notify(int controlId, int code) override;
};

}  // namespace printer
