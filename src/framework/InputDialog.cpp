/*
 * Asks the user for one line of text in a dialog laid out by a constant template. InputBox builds
 * the dialog, ties the edit field to the caller's string, then runs it and returns its result. The
 * template leaves caption and prompt blank, so the dialog keeps both texts and fills them in
 * through its overrides.
 */
#include "InputDialog.h"

#include "Application.h"
#include "Controls.h"
#include "Dialog.h"
#include "Resources.h"
#include "Styles.h"

namespace fw {
namespace {

// In dialog units within a 180 by 62 box: the fields span 6 to 174 and the buttons 30 to 150, so
// the margins match on both sides.
constexpr ControlTemplate kInputControls[] = {
    {ControlKind::Static, kInputPromptId, "", 6, 6, 168, 10, kSsLeft, "Prompt"},
    {ControlKind::Edit, kInputEditId, "", 6, 20, 168, 12, kWsBorder | kWsTabStop, "Text"},
    {ControlKind::PushButton, kIdOk, "OK", 30, 42, 40, 14, kBsDefPushButton | kWsTabStop, "OK"},
    {ControlKind::PushButton, kIdCancel, "Cancel", 110, 42, 40, 14, kBsPushButton | kWsTabStop,
     "Cancel"},
};
constexpr unsigned kInputStyle = kWsPopup | kWsCaption | kDsModalFrame | kWsSysMenu;
// Its caption is the one InputBox is given.
constexpr DialogTemplate kInputTemplate{
    kInputDialogTemplate, kInputStyle, 24, 40, 180, 62, nullptr, nullptr, 0, kInputControls};

class InputDialog : public Dialog {
 public:
  InputDialog(Window* parent, const std::string& caption, std::string prompt)
      : Dialog(parent, kInputDialogTemplate), caption_(caption), prompt_(std::move(prompt)) {
    resources::AddDialog(kInputTemplate);
  }

  // The caption is set only once the base class has succeeded; a failure is passed on.
  bool Create() override {
    if (!Dialog::Create()) return false;
    SetCaption(caption_);
    return true;
  }

 protected:
  void Setup() override {
    Dialog::Setup();
    if (auto* prompt = StaticById(kInputPromptId)) prompt->SetText(prompt_);
  }

 private:
  std::string caption_;
  std::string prompt_;
};

}  // namespace

int InputBox(Window* parent, const std::string& caption, const std::string& prompt,
             std::string& buffer, int size) {
  auto dialog = std::make_unique<InputDialog>(parent, caption, prompt);
  // Bound before the move below, which leaves this pointer empty.
  dialog->BindText(kInputEditId, buffer, size);
  return Application::ExecDialog(std::move(dialog));
}

}  // namespace fw
