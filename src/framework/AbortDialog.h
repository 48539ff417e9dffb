#pragma once
// The modeless dialog shown while a job runs ("PRINTDLGBOX"). Its Cancel
// (button 2, Escape) only sets UserAbort; the dialog stays open until the job
// ends.

#include "Dialog.h"

namespace fw {

inline constexpr const char* kAbortDialogTemplate = "PrintDlgBox";

class AbortDialog : public Dialog {
 public:
  explicit AbortDialog(Window* parent);
  void Notify(int controlId, int code) override;
};

}  // namespace fw
