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
class DeviceContext;
class ScrollBar;
}  // namespace fw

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
  // The row cursor. Every move of it goes through SetCurrentRow, which keeps
  // it among the rows in use; RedrawRows then draws its mark (while the table
  // has the keyboard focus) and tells the screen reader its line.
  int CurrentRow() const override { return currentRow_; }
  void SetCurrentRow(int row) override;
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
  // With the table focused, the keys move the row cursor (Left and Right
  // across its cells), Enter, Delete and
  // Space act on its row; a click makes a row current, a double click edits
  // it, a right click or the Menu key opens the row's pop-up menu.
  bool KeyDown(int key) override;
  void MouseWheel(int lines) override;
  void MouseDown(QPoint at, Qt::MouseButton button) override;
  void MouseDoubleClick(QPoint at) override;
  void ContextMenuKey() override;
  void ClientFocus(bool focused) override;

 private:
  // Once the window is on the screen: the file of the command line, then
  // the recovery copies left by Penwicks that ended.
  void StartUp();
  [[nodiscard]] bool TableFocused() const;
  // The table line of the current row, -1 when it is not shown.
  [[nodiscard]] int CurrentLine() const;
  // The row under the client point, 0 when none in use is.
  [[nodiscard]] int RowAt(QPoint at) const;
  // The cursor to `row`, scrolled into view just enough, and the table redrawn.
  void MoveCursorTo(int row);
  // After the six lines are drawn: the cursor's mark, and the texts and the
  // current line for assistive technologies.
  void ShowCursorAndCells(fw::DeviceContext& dc);
  void OpenRowMenu(QPoint at);
  // The caption UpdateCaption named last, with "*" in front while the
  // register has changes; after every command, as the changed flag moves.
  void ShowChangedMark();

  Document document_;
  RecoveryKeeper recovery_;
  std::string startFile_;
  std::string captionName_ = kStartCaption;
  fw::ScrollBar* scrollBar_;
  int topRow_ = 0;
  int currentRow_ = 0;
  int currentCell_ = 0;  // of the current row, the one a screen reader reads (0..6)
  // The register the accessible table's texts were last made of: a scroll or
  // a cursor move leaves them as they are.
  Register cellsOf_;
  bool cellsKnown_ = false;
};

}  // namespace penwick
