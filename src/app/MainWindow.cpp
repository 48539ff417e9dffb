#include "MainWindow.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "RegisterTable.h"
#include "file/FileCommands.h"
#include "framework/Controls.h"
#include "framework/DeviceContext.h"
#include "framework/Resources.h"
#include "framework/Styles.h"
#include "help/HelpCommands.h"
#include "print/PrintCommands.h"
#include "reconcile/ReconcileCommands.h"
#include "resources/PenwickResources.h"
#include "transactions/TransactionCommands.h"

namespace penwick {
namespace {

using Handler = void (*)(MainWindow&);

struct CommandEntry {
  int command;
  Handler handler;  // nullptr: the command is not built yet
};

constexpr CommandEntry kCommands[] = {
    {201, &AddCheck},
    {202, &DeleteCheck},
    {203, &AddDeposit},
    {204, &DeleteDeposit},
    {205, &EditCheck},
    {250, &Reconcile},
    {301, [](MainWindow& window) { SaveAs(window); }},
    {302, &Open},
    {303, &New},
    {304, [](MainWindow& window) { Save(window); }},
    {400, &PrinterSetup},
    {401, &PrintReport},
    {402, &PrintRegister},
    {666, &ShowHelp},
    {900, &About},
};

}  // namespace

MainWindow::MainWindow(const Clock& clock) : fw::Window(nullptr, kStartCaption), clock_(clock) {
  SetStyle(fw::WsCaption | fw::WsSysMenu | fw::WsMinimizeBox);
  SetSize(635, 260);
  SetMenu(fw::resources::FindMenu(kMainMenu));
  scrollBar_ = AddChild(std::make_unique<fw::ScrollBar>(kScrollBarId, QRect(613, 20, 0, 180),
                                                        fw::WsChild | fw::WsVisible));
}

void MainWindow::GetWindowClass(fw::WindowClass& windowClass) {
  windowClass.IconName = kIconName;
}

void MainWindow::Setup() {
  Changed = false;
  About(*this);
  register_.SetRowCount(0);
  NoFileName = true;
  register_.SetRegisterOpen(false);
  topRow_ = 0;
  fw::Window::Setup();
  fw::AttachTable(*DrawingSurface(), table::AccessibleShape());
  scrollBar_->SetRange(1, 195);
  scrollBar_->SetPosition(1);
  register_.ClearRows();
}

void MainWindow::Paint(fw::DeviceContext& dc) {
  table::DrawGrid(dc);
  topRow_ = scrollBar_->Position();
  fw::DeviceContext windowDc = GetDC();
  table::DrawHeadings(windowDc);
  table::DrawRows(windowDc, register_, topRow_);
  fw::SetTableCells(*DrawingSurface(), table::AccessibleCells(register_, topRow_));
}

void MainWindow::RedrawRows() {
  topRow_ = scrollBar_->Position();
  if (!Exists()) return;
  fw::DeviceContext dc = GetDC();
  table::RedrawRows(dc, register_, topRow_);
  fw::SetTableCells(*DrawingSurface(), table::AccessibleCells(register_, topRow_));
}

void MainWindow::UpdateCaption() {
  SetCaption(std::string(kStartCaption) + " - " + FileName);
}

bool MainWindow::CanClose() {
  return CloseQuery(*this);
}

void MainWindow::Command(int id) {
  for (const CommandEntry& entry : kCommands)
    if (entry.command == id && entry.handler) entry.handler(*this);
}

bool MainWindow::KeyDown(int key) {
  using Action = fw::ScrollBar::Action;
  static constexpr std::pair<int, Action> kKeys[] = {
      {Qt::Key_Up, Action::LineUp},     {Qt::Key_Down, Action::LineDown},
      {Qt::Key_PageUp, Action::PageUp}, {Qt::Key_PageDown, Action::PageDown},
      {Qt::Key_Home, Action::Top},      {Qt::Key_End, Action::Bottom},
  };
  for (const auto& [code, action] : kKeys) {
    if (code == key) {
      scrollBar_->Scroll(action);
      return true;
    }
  }
  return false;
}

void MainWindow::MouseWheel(int lines) {
  const auto action = lines < 0 ? fw::ScrollBar::Action::LineUp : fw::ScrollBar::Action::LineDown;
  for (int i = 0; i < std::abs(lines); ++i) scrollBar_->Scroll(action);
}

void MainWindow::Notify(int controlId, int) {
  if (controlId == kScrollBarId) RedrawRows();
}

}  // namespace penwick
