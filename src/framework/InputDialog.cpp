#include "InputDialog.h"

#include "Application.h"
#include "Controls.h"
#include "Dialog.h"

namespace fw {
namespace {

class InputDialog : public Dialog {
 public:
  InputDialog(Window* parent, const std::string& caption, std::string prompt)
      : Dialog(parent, kInputDialogTemplate), caption_(caption), prompt_(std::move(prompt)) {}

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
  dialog->BindText(kInputEditId, buffer, size);
  return Application::Instance()->ExecDialog(std::move(dialog));
}

}  // namespace fw
