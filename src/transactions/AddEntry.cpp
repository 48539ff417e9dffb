/*
 * Carries an add command from its first checks to the new row. AddEntry prepares the buffer,
 * repeats the dialog until EntryAccepted agrees, then has the command's MakeRow build the row and
 * appends it within an undoable step.
 */
#include "AddEntry.h"

#include "EntryDialog.h"
#include "document/Document.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/RecomputeOrUndo.h"
#include "host/UndoableStep.h"
#include "resources/CommandIds.h"

namespace penwick {

void AddEntry(CommandHost& host, EntryBuffer& buffer, const EntryCommand& command) {
  const Register& reg = host.Doc().Reg();
  if (reg.Full()) {
    fw::MessageBox(&host.Owner(), command.FullMessage, command.FullCaption, fw::kMbOk);
    return;
  }
  if (!reg.RegisterOpen()) {
    host.RunCommand(command::kNew);
    return;
  }
  // Runs once, ahead of the loop: inside it, a refused entry would lose what was typed.
  command.Prepare(buffer);
  for (;;) {
    if (RunEntryDialog(&host.Owner(), buffer, MakeEntryAids(host, command.Deposit)) != fw::kIdOk)
      return;
    if (!EntryAccepted(host, buffer)) continue;
    UndoableStep step(host, command.StepName);
    AppendEntryRow(host, command.MakeRow(buffer));
    step.Keep();
    return;
  }
}

RegisterRow EntryRow(const EntryBuffer& buffer) {
  RegisterRow row = BlankRow();
  row.Number = buffer.Number;
  row.Date = buffer.Date;
  row.Description = buffer.Description;
  row.Memo = buffer.Memo;
  row.InUse = true;
  return row;
}

void AppendEntryRow(CommandHost& host, const RegisterRow& row) {
  // Taken before the append, so that RecomputeOrUndo can go back to the register without the new
  // row.
  const RegisterSnapshot snapshot = TakeSnapshot(host);
  Register& reg = host.Doc().Reg();
  const int index = reg.AppendRow(row);
  if (index == 0) return;  // full: the commands refuse before this
  // The new row comes into view in the fourth line (kept within 1..195).
  if (host.TopRow() + 4 < index) host.SetScrollPosition(index - 3);
  host.Doc().SetChanged(true);
  host.SetCurrentRow(index);
  if (RecomputeOrUndo(host, snapshot)) host.RedrawRows();
}

}  // namespace penwick
