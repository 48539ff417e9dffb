// Delete Deposit (command 204): lists the deposits by date and
// amount; each double click deletes one row, recomputes and redraws at once.
#include <memory>

#include "ListDialogs.h"
#include "RecomputeOrUndo.h"
#include "TransactionCommands.h"
#include "app/MainWindow.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Styles.h"

namespace penwick {
namespace {

constexpr std::string_view kDateAmountSeparator = "     $";  // five blanks and a dollar sign

}  // namespace

DeleteDepositDialog::DeleteDepositDialog(MainWindow& window)
    : fw::Dialog(&window, "del_deposit"), window_(window) {}

std::string DeleteDepositDialog::EntryText(std::string_view date, std::string_view amount) {
  return std::string(date) + std::string(kDateAmountSeparator) + std::string(amount);
}

void DeleteDepositDialog::Setup() {
  fw::Dialog::Setup();
  fw::ListBox* list = ListBoxById(kDeleteDepositListId);
  if (!list) return;
  const Register& reg = window_.Reg();
  for (int i = 1; i <= kRowSlots; ++i) {
    const RegisterRow& row = reg.Row(i);
    if (row.InUse && row.IsDeposit && i != 1) list->Add(EntryText(row.Date, row.DepositAmount));
  }
}

void DeleteDepositDialog::Notify(int controlId, int code) {
  if (controlId == kDeleteDepositListId) {
    if (code == fw::LbnDblClk) deleteEntry();
    return;
  }
  fw::Dialog::Notify(controlId, code);
}

void DeleteDepositDialog::deleteEntry() {
  fw::ListBox* list = ListBoxById(kDeleteDepositListId);
  const int selected = list ? list->Selected() : -1;
  if (selected < 0) return;
  const std::string text = list->ItemText(selected);
  list->Delete(selected);

  // Split at the five blanks and the dollar sign, not at fixed positions, so
  // that a deposit whose date was typed in another length is found too. An amount holds no
  // blank and no dollar sign, so the last such run is the separator.
  std::string date = text;
  std::string amount;
  if (const std::size_t at = text.rfind(kDateAmountSeparator); at != std::string::npos) {
    date = text.substr(0, at);
    amount = text.substr(at + kDateAmountSeparator.size());
  }

  const RegisterSnapshot snapshot = TakeSnapshot(window_);
  Register& reg = window_.Reg();
  for (int i = 2; i <= kRowSlots; ++i) {
    if (reg.Row(i).Date == date && reg.Row(i).DepositAmount == amount) {
      window_.Changed = true;
      reg.DeleteRow(i);
      break;
    }
  }
  // Whether or not a row was deleted. A deletion that is undone keeps its
  // deposit, so its entry comes back.
  if (!RecomputeOrUndo(window_, snapshot)) list->Add(text);
  window_.RedrawRows();
}

void DeleteDeposit(MainWindow& window) {
  fw::Application::Instance()->ExecDialog(std::make_unique<DeleteDepositDialog>(window));
}

}  // namespace penwick
