#pragma once
// The main window: it owns the document for the whole run, draws the
// register table, and hands every menu command by number to the handler of
// the subsystem that owns it, as the commands' host. It is a command table
// and a table on the screen, not the place where commands are written.

#include <string>
#include <utility>

#include "Version.h"
#include "document/Document.h"
#include "framework/Window.h"
#include "host/CommandHost.h"
#include "recovery/RecoveryKeeper.h"

namespace fw {
class ScrollBar;
}

namespace penwick {

inline constexpr int kScrollBarId = 150;
inline constexpr const char* kStartCaption = "Penwick version " PENWICK_VERSION;

class MainWindow : public fw::Window, public CommandHost {
 public:
  MainWindow();

  // The commands' host.
  Document& Doc() override { return document_; }
  fw::Window& Owner() override { return *this; }
  // Redraws the six table lines in place from the scroll bar's position.
  void RedrawRows() override;
  // "Penwick version 0.9 - " and the file name; "Penwick version 0.9" alone
  // while the register has no file. A leading "*" while it has unsaved changes.
  void UpdateCaption() override;
  int ScrollPosition() const override;
  void SetScrollPosition(int position) override;
  int TopRow() const override { return topRow_; }
  TodayTexts GetToday() const override;
  void RunCommand(int command) override { Command(command); }

  const Document& Doc() const { return document_; }
  // Opens `path` as Open does once the window is on the screen, before a
  // recovery copy is offered.
  void OpenAtStart(std::string path) { startFile_ = std::move(path); }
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
  // Once the window is on the screen: the file of the command line, then
  // the recovery copies left by Penwicks that ended.
  void startUp();
  // The caption UpdateCaption named last, with "*" in front while the
  // register has changes; after every command, as the changed flag moves.
  void showChangedMark();

  Document document_;
  RecoveryKeeper recovery_;
  std::string startFile_;
  std::string captionName_ = kStartCaption;
  fw::ScrollBar* scrollBar_;
  int topRow_ = 0;
};

}  // namespace penwick
