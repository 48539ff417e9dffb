#pragma once
// The main window: it holds the register, the file state and the entry
// buffers for the whole run, draws the register table, and hands every menu
// command by number to the handler of the subsystem that owns it. It is a
// command table, not the place where commands are written.

#include <string>

#include "core/Register.h"
#include "core/Today.h"
#include "framework/Window.h"
#include "transactions/EntryBuffer.h"

namespace fw {
class ScrollBar;
}

namespace penwick {

inline constexpr int kScrollBarId = 150;
inline constexpr const char* kProductName = "Penwick";
inline constexpr const char* kStartCaption = "Penwick version 0.9";

class MainWindow : public fw::Window {
 public:
  // `clock` tells today's date; it must outlive the window.
  explicit MainWindow(const Clock& clock);

  // The register and the state that outlives a command.
  Register& Reg() { return register_; }
  const Register& Reg() const { return register_; }
  std::string FileName;
  bool NoFileName = true;
  bool Changed = false;
  EntryBuffers Buffers;
  // The printed report's range, MM/DD/YY each; kept from one report to the next.
  std::string ReportFrom = "  /  /  ";
  std::string ReportTo = "  /  /  ";

  fw::ScrollBar& ScrollBar() { return *scrollBar_; }
  int TopRow() const { return topRow_; }
  // Redraws the six table lines in place from the scroll bar's position.
  void RedrawRows();
  // "Penwick version 0.9 - " and the file name.
  void UpdateCaption();
  TodayTexts GetToday() const { return penwick::GetToday(clock_); }

  void Command(int id) override;
  void Notify(int controlId, int code) override;

 protected:
  void GetWindowClass(fw::WindowClass& windowClass) override;
  void Setup() override;
  void Paint(fw::DeviceContext& dc) override;
  bool CanClose() override;
  // The table scrolls with the keys and the wheel as with its scroll bar.
  bool KeyDown(int key) override;
  void MouseWheel(int lines) override;

 private:
  const Clock& clock_;
  Register register_;
  fw::ScrollBar* scrollBar_;
  int topRow_ = 0;
};

}  // namespace penwick
