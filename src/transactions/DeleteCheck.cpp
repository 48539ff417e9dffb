// Delete Check (command 202): saves the register first, then lists
// the checks by number; each double click deletes one row at once, and the
// balances and the table catch up when the list is closed.
#include <memory>

#include "ListDialogs.h"
#include "RecomputeOrUndo.h"
#include "TransactionCommands.h"
#include "app/MainWindow.h"
#include "core/FixedText.h"
#include "file/FileCommands.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Styles.h"

namespace penwick {
namespace {

// Every row that is not an ordinary check carries "XXX": the check list goes
// by the second character of the number. A number of one character or none
// has no second character, so it is listed.
bool secondCharacterIsX(std::string_view number) {
  const std::size_t first = Utf8PrefixBytes(number, 1);
  return first < number.size() && number[first] == 'X';
}

}  // namespace

DeleteCheckDialog::DeleteCheckDialog(MainWindow& window)
    : fw::Dialog(&window, "del_check"), window_(window) {}

void DeleteCheckDialog::Setup() {
  fw::Dialog::Setup();
  fw::ListBox* list = ListBoxById(kDeleteCheckListId);
  if (!list) return;
  const Register& reg = window_.Reg();
  for (int i = 1; i <= kRowSlots; ++i) {
    const RegisterRow& row = reg.Row(i);
    if (row.InUse && i != 1 && !secondCharacterIsX(row.Number)) list->Add(row.Number.Str());
  }
}

void DeleteCheckDialog::Notify(int controlId, int code) {
  if (controlId == kDeleteCheckListId) {
    if (code == fw::LbnDblClk) deleteEntry();
    return;
  }
  fw::Dialog::Notify(controlId, code);
}

void DeleteCheckDialog::deleteEntry() {
  fw::ListBox* list = ListBoxById(kDeleteCheckListId);
  const int selected = list ? list->Selected() : -1;
  if (selected < 0) return;
  const std::string number = list->ItemText(selected);
  list->Delete(selected);

  // Only the first row with the number goes, even when several carry it.
  Register& reg = window_.Reg();
  for (int i = 2; i <= kRowSlots; ++i) {
    if (reg.Row(i).Number == number) {
      window_.Changed = true;
      reg.DeleteRow(i);
      return;
    }
  }
}

void DeleteCheck(MainWindow& window) {
  if (!window.Reg().RegisterOpen()) return;
  // Saved before anything is deleted; without a file name this is the Save As
  // dialog, and the command goes on also when it is cancelled.
  Save(window);
  // The deletions are recomputed together when the list closes, so a refused
  // recomputation goes back to the register as the list opened.
  const RegisterSnapshot snapshot = TakeSnapshot(window);
  fw::Application::Instance()->ExecDialog(std::make_unique<DeleteCheckDialog>(window));
  if (RecomputeOrUndo(window, snapshot)) window.RedrawRows();
}

}  // namespace penwick
