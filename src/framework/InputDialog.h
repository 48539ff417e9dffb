#pragma once
// The input dialog (template "32514", which the framework ships): a caption, a
// prompt, and an edit field that shows `buffer`, takes at most size - 1
// characters and copies its text back into `buffer` on OK. Returns 1 for OK,
// 2 for Cancel.

#include <string>

namespace fw {

class Window;

inline constexpr const char* kInputDialogTemplate = "32514";
inline constexpr int kInputPromptId = 11;
inline constexpr int kInputEditId = 12;

int InputBox(Window* parent, const std::string& caption, const std::string& prompt,
             std::string& buffer, int size);

}  // namespace fw
