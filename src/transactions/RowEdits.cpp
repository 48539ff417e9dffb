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
  // Which payees the description completes: deposits' or checks'.
  bool Deposit;
};

void EditRowThrough(CommandHost& host, fw::Window* parent, int r, EntryBuffer& buffer,
                    const RowEdit& edit) {
  Register& reg = host.Doc().Reg();
  // Filled from the row once: a refused amount or date comes back as typed.
  const RegisterRow& stored = reg.Row(r);
  buffer.Number = stored.Number.Str();
  buffer.Date = stored.Date.Str();
  buffer.Description = stored.Description.Str();
  buffer.Amount = (stored.*edit.Amount).Str();
  buffer.Memo = stored.Memo.Str();
  buffer.FocusId = 0;
  for (;;) {
    if (RunEntryDialog(parent, buffer, MakeEntryAids(host, edit.Deposit)) != fw::kIdOk) return;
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
    row.Memo = buffer.Memo;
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
                 {&RegisterRow::CheckAmount, false, "Edit Check", false});
}

void EditDepositRow(CommandHost& host, fw::Window* parent, int row) {
  const bool opening = row == 1;
  EditRowThrough(host, parent, row, host.Doc().Buffers().DepositEditBuffer,
                 {&RegisterRow::DepositAmount, opening,
                  opening ? "Edit Opening Ballance" : "Edit Deposit", true});
}

}  // namespace penwick
