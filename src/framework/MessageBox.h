#pragma once
// Message boxes owned by a window, with the classic flags: MbOk, MbYesNo or
// MbYesNoCancel, with no icon, MbIconQuestion, MbIconExclamation or
// MbIconInformation. The answer is IdOk, IdCancel, IdYes or IdNo. The text is
// kept exactly as given (CR LF included, for tools that read it back) and
// shown with CR LF as a line break.

#include <string>

namespace fw {

class Window;

int MessageBox(Window* owner, const std::string& text, const std::string& caption, unsigned flags);

}  // namespace fw
