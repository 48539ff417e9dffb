#include "MainWindow.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "CommandTable.h"
#include "ItemStates.h"
#include "RegisterTable.h"
#include "Version.h"
#include "file/FileCommands.h"
#include "framework/Clock.h"
#include "framework/Controls.h"
#include "framework/DeviceContext.h"
#include "framework/Placement.h"
#include "framework/Resources.h"
#include "framework/Styles.h"
#include "help/HelpCommands.h"
#include "recovery/RecoveryOffer.h"
#include "resources/PenwickResources.h"
#include "storage/Backups.h"
#include "storage/RecoveryCopy.h"

namespace penwick {
namespace {

constexpr const char* kStartCaption = "Penwick version " PENWICK_VERSION;

}  // namespace

MainWindow::MainWindow()
    : fw::Window(nullptr, kStartCaption), recovery_(document_, RecoveryFolder(), this) {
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
  document_.SetChanged(false);
  About(*this);
  Register& reg = document_.Reg();
  reg.SetRowCount(0);
  document_.UnnameFile({});
  reg.SetRegisterOpen(false);
  topRow_ = 0;
  fw::Window::Setup();
  fw::AttachTable(*DrawingSurface(), table::AccessibleShape());
  scrollBar_->SetRange(1, 195);
  scrollBar_->SetPosition(1);
  reg.ClearRows();
  ShowItemStates(*this);
  // Once the window is on the screen, so that a message about the file, or
  // the offer of a recovery copy, opens over it.
  fw::WhenOnScreen(Widget(), [this] { startUp(); });
}

void MainWindow::startUp() {
  SweepBackupTemporaries();
  SweepRecoveryTemporaries(RecoveryFolder());
  recovery_.CommandStarts();
  if (!startFile_.empty()) OpenFile(*this, startFile_);
  OfferRecovery(*this, RecoveryFolder());
  recovery_.CommandEnds();
  ShowItemStates(*this);
}

void MainWindow::Paint(fw::DeviceContext& dc) {
  table::DrawGrid(dc);
  topRow_ = scrollBar_->Position();
  fw::DeviceContext windowDc = GetDC();
  table::DrawHeadings(windowDc);
  table::DrawRows(windowDc, document_.Reg(), topRow_);
  fw::SetTableCells(*DrawingSurface(), table::AccessibleCells(document_.Reg(), topRow_), topRow_);
}

void MainWindow::RedrawRows() {
  topRow_ = scrollBar_->Position();
  if (!Exists()) return;
  fw::DeviceContext dc = GetDC();
  table::RedrawRows(dc, document_.Reg(), topRow_);
  fw::SetTableCells(*DrawingSurface(), table::AccessibleCells(document_.Reg(), topRow_), topRow_);
}

void MainWindow::UpdateCaption() {
  // While there is no file, FileName() holds the file dialog's pattern, which names nothing.
  if (document_.NoFileName())
    SetCaption(kStartCaption);
  else
    SetCaption(std::string(kStartCaption) + " - " + document_.FileName());
}

int MainWindow::ScrollPosition() const {
  return scrollBar_->Position();
}

void MainWindow::SetScrollPosition(int position) {
  scrollBar_->SetPosition(position);
}

TodayTexts MainWindow::GetToday() const {
  const QDate today = fw::clock::Today();
  return penwick::GetToday(CivilDate{today.year(), today.month(), today.day()});
}

bool MainWindow::CanClose() {
  if (!CloseQuery(*this)) return false;
  // Saved, or let go: nothing is left to recover.
  recovery_.Close();
  return true;
}

void MainWindow::Command(int id) {
  recovery_.CommandStarts();
  penwick::RunCommand(id, *this);
  recovery_.CommandEnds();
  ShowItemStates(*this);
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
