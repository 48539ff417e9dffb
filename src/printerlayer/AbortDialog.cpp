#include "AbortDialog.h"

#include "LinePrinter.h"
#include "framework/ProgramInfo.h"
#include "framework/Resources.h"
#include "framework/Styles.h"

namespace printer {

using namespace fw;  // the style bits and the template's types

namespace {

constexpr ControlTemplate kAbortControls[] = {
    {ControlKind::Static, -1, "Cancel Printing", 21, 6, 75, 12, kSsCenter, "Heading"},
    {ControlKind::PushButton, kIdCancel, "Cancel", 44, 22, 32, 14, kBsDefPushButton | kWsTabStop,
     "Cancel"},
};
// The caption is the program's name, set when the dialog is made.
constexpr DialogTemplate kAbortTemplate{
    "PRINTDLGBOX", kWsPopup | kWsVisible | kWsCaption, 40, 40, 120, 40, nullptr, nullptr, 0,
    kAbortControls};

}  // namespace

AbortDialog::AbortDialog(Window* parent) : Dialog(parent, kAbortDialogTemplate) {
  resources::AddDialog(kAbortTemplate);
  SetCaption(Program().DisplayName);
}

void AbortDialog::Notify(int controlId, int code) {
  // The job ends the dialog, not the button.
  if (controlId == kIdCancel && code == kBnClicked) UserAbort = true;
}

}  // namespace printer
