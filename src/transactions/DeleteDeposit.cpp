// Delete Deposit (command 204): lists the deposits by date and
// amount; each double click deletes one row, recomputes and redraws at once.
#include <memory>

#include "ListDialogs.h"
#include "TransactionCommands.h"
#include "document/Document.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "host/CommandHost.h"
#include "host/RecomputeOrUndo.h"
#include "host/UndoableStep.h"

namespace penwick {
namespace {

constexpr std::string_view kDateAmountSeparator = "     $";  // five blanks and a dollar sign

}  // namespace

DeleteDepositDialog::DeleteDepositDialog(CommandHost& host)
    : RowListDialog(host, "del_deposit", {kDeleteDepositListId}) {}

std::string DeleteDepositDialog::EntryText(std::string_view date, std::string_view amount) {
  return std::string(date) + std::string(kDateAmountSeparator) + std::string(amount);
}

void DeleteDepositDialog::Setup() {
  RowListDialog::Setup();
  ListRows(
      kDeleteDepositListId,
      [](int index, const RegisterRow& row) { return row.InUse && row.IsDeposit && index != 1; },
      [](const RegisterRow& row) { return EntryText(row.Date, row.DepositAmount); });
}

void DeleteDepositDialog::LineChosen(int, fw::ListBox& list, int selected) {
  const std::string text = list.ItemText(selected);
  list.Delete(selected);

  // Split at the five blanks and the dollar sign, not at fixed positions, so
  // that a deposit whose date was typed in another length is found too. An amount holds no
  // blank and no dollar sign, so the last such run is the separator.
  std::string date = text;
  std::string amount;
  if (const std::size_t at = text.rfind(kDateAmountSeparator); at != std::string::npos) {
    date = text.substr(0, at);
    amount = text.substr(at + kDateAmountSeparator.size());
  }

  UndoableStep step(Host(), "Delete Deposit");
  const RegisterSnapshot snapshot = TakeSnapshot(Host());
  Register& reg = Reg();
  for (int i = 2; i <= kRowSlots; ++i) {
    if (reg.Row(i).Date == date && reg.Row(i).DepositAmount == amount) {
      Host().Doc().SetChanged(true);
      reg.DeleteRow(i);
      break;
    }
  }
  // Whether or not a row was deleted. A deletion that is undone keeps its
  // deposit, so its entry comes back.
  if (!RecomputeOrUndo(Host(), snapshot)) list.Add(text);
  step.Keep();
  Host().RedrawRows();
}

void DeleteDeposit(CommandHost& host) {
  fw::Application::Instance()->ExecDialog(std::make_unique<DeleteDepositDialog>(host));
}

}  // namespace penwick
