#include "AbortDialog.h"

#include "LinePrinter.h"
#include "framework/Styles.h"

namespace printer {

using fw::BnClicked;
using fw::IdCancel;
using fw::Window;

AbortDialog::AbortDialog(Window* parent) : Dialog(parent, kAbortDialogTemplate) {}

void AbortDialog::Notify(int controlId, int code) {
  // The job ends the dialog, not the button.
  if (controlId == IdCancel && code == BnClicked) UserAbort = true;
}

}  // namespace printer
