// Delete Check (command 202): saves the register first, then lists
// the checks by number; each double click deletes one row at once, and the
// balances and the table catch up when the list is closed.
#include <memory>
#include <vector>

#include "ListDialogs.h"
#include "TransactionCommands.h"
#include "core/Balances.h"
#include "core/FixedText.h"
#include "document/Document.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "host/CommandHost.h"
#include "host/RecomputeOrUndo.h"
#include "resources/CommandIds.h"

namespace penwick {
namespace {

// Every row that is not an ordinary check carries "XXX": the check list goes
// by the second character of the number. A number of one character or none
// has no second character, so it is listed.
bool SecondCharacterIsX(std::string_view number) {
  const std::size_t first = Utf8PrefixBytes(number, 1);
  return first < number.size() && number[first] == 'X';
}

// Each deletion is an undo step of its own, from and to registers whose
// balances are right: the states between them are recomputed here. One whose
// balances would not fit cannot be shown, and goes with the deletion after it.
void RecordDeletions(CommandHost& host, const RegisterSnapshot& snapshot,
                     const std::vector<Register>& deletions) {
  Document& doc = host.Doc();
  DocumentState before{snapshot.Before, snapshot.ChangedBefore};
  for (std::size_t i = 0; i < deletions.size(); ++i) {
    const bool last = i + 1 == deletions.size();
    DocumentState after{last ? doc.Reg() : deletions[i], last ? doc.Changed() : true};
    if (!last && RecomputeBalances(after.Reg) != BalanceFit::Fits) continue;
    doc.UndoHistory().Record("Delete Check", before, after);
    before = after;
  }
}

}  // namespace

DeleteCheckDialog::DeleteCheckDialog(CommandHost& host, std::vector<Register>& deletions)
    : RowListDialog(host, "del_check", {kDeleteCheckListId}), deletions_(deletions) {}

void DeleteCheckDialog::Setup() {
  RowListDialog::Setup();
  ListRows(
      kDeleteCheckListId,
      [](int index, const RegisterRow& row) {
        return row.InUse && index != 1 && !SecondCharacterIsX(row.Number);
      },
      [](const RegisterRow& row) { return row.Number.Str(); });
}

void DeleteCheckDialog::LineChosen(int, fw::ListBox& list, int selected) {
  const std::string number = list.ItemText(selected);
  const int r = list.ItemData(selected);
  list.Delete(selected);

  // The line's own row, also where several rows carry the number.
  Register& reg = Reg();
  if (r < 2 || !Register::ValidIndex(r) || !reg.Row(r).InUse || reg.Row(r).Number != number) return;
  Host().Doc().SetChanged(true);
  reg.DeleteRow(r);
  RowDeleted(list, r);
  deletions_.push_back(reg);
}

void DeleteCheck(CommandHost& host) {
  if (!host.Doc().Reg().RegisterOpen()) return;
  // Saved before anything is deleted; without a file name this is the Save As
  // dialog, and the command goes on also when it is cancelled.
  host.RunCommand(command::kSave);
  // The deletions are recomputed together when the list closes, so a refused
  // recomputation goes back to the register as the list opened.
  const RegisterSnapshot snapshot = TakeSnapshot(host);
  std::vector<Register> deletions;
  fw::Application::ExecDialog(std::make_unique<DeleteCheckDialog>(host, deletions));
  if (!RecomputeOrUndo(host, snapshot)) return;
  host.RedrawRows();
  RecordDeletions(host, snapshot, deletions);
}

}  // namespace penwick
