#include "RowEdits.h"

#include "EntryDialog.h"
#include "core/Register.h"
#include "document/Document.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/RecomputeOrUndo.h"
#include "host/UndoableStep.h"

namespace penwick {
namespace {

struct RowEdit {
  // Which amount field the buffer's amount is.
  FixedText<7> RegisterRow::*Amount;
  bool Opening;
  const char* StepName;
};

void EditRowThrough(CommandHost& host, fw::Window* parent, int r, EntryBuffer& buffer,
                    const RowEdit& edit) {
  Register& reg = host.Doc().Reg();
  for (;;) {
    const RegisterRow& stored = reg.Row(r);
    buffer.Number = stored.Number.Str();
    buffer.Date = stored.Date.Str();
    buffer.Description = stored.Description.Str();
    buffer.Amount = (stored.*edit.Amount).Str();
    if (RunEntryDialog(parent, buffer) != fw::IdOk) return;
    if (!EntryAccepted(host, buffer)) continue;

    UndoableStep step(host, edit.StepName);
    const RegisterSnapshot snapshot = TakeSnapshot(host);
    host.Doc().SetChanged(true);
    RegisterRow& row = reg.Row(r);
    if (!edit.Opening) {
      row.Number = buffer.Number;
      row.Description = buffer.Description;
    }
    row.Date = buffer.Date;
    row.*edit.Amount = buffer.Amount;
    // The balances run on from the opening row's own, which is its amount.
    if (edit.Opening) row.Balance = buffer.Amount;
    row.InUse = true;
    if (RecomputeOrUndo(host, snapshot)) host.RedrawRows();
    step.Keep();
    host.SetCurrentRow(r);
    return;
  }
}

}  // namespace

void EditCheckRow(CommandHost& host, fw::Window* parent, int row) {
  EditRowThrough(host, parent, row, host.Doc().Buffers().CheckEditBuffer,
                 {&RegisterRow::CheckAmount, false, "Edit Check"});
}

void EditDepositRow(CommandHost& host, fw::Window* parent, int row) {
  const bool opening = row == 1;
  EditRowThrough(
      host, parent, row, host.Doc().Buffers().DepositEditBuffer,
      {&RegisterRow::DepositAmount, opening, opening ? "Edit Opening Ballance" : "Edit Deposit"});
}

}  // namespace penwick
