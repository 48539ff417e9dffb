/*
 * Lets a command change the register and takes the change back when the balances no longer fit.
 * The command calls TakeSnapshot before it touches anything, makes its change, then calls
 * RecomputeOrUndo with that snapshot; the answer tells it whether the change stood.
 */
#include "RecomputeOrUndo.h"

#include "CommandHost.h"
#include "core/Balances.h"
#include "document/Document.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"

namespace penwick {

// Must run before the command's first change, to the scroll position as well as to the register,
// since whatever it records is what a failed recompute goes back to.
RegisterSnapshot TakeSnapshot(CommandHost& host) {
  Document& doc = host.Doc();
  return RegisterSnapshot{doc.Reg(), doc.Changed(), host.ScrollPosition()};
}

// True means the new balances fit and the command may go on. False means the register, changed
// flag and scroll position are back as the snapshot had them and the user has been told, so the
// caller should stop without a message of its own.
bool RecomputeOrUndo(CommandHost& host, const RegisterSnapshot& snapshot) {
  Document& doc = host.Doc();
  if (RecomputeBalances(doc.Reg()) == BalanceFit::Fits) return true;
  doc.Reg() = snapshot.Before;
  // Goes back to the earlier flag instead of clearing it: a register that already had unsaved
  // changes before the refused command still has them.
  doc.SetChanged(snapshot.ChangedBefore);
  // Setting the position moves the scroll bar without drawing, so the redraw has to follow, and it
  // comes after the register is restored so that the six lines show the old rows.
  host.SetScrollPosition(snapshot.PositionBefore);
  host.RedrawRows();
  // Shown last, so the table behind the box already shows the restored register while the user
  // reads the message.
  fw::MessageBox(&host.Owner(), kBalanceOverflowMessage, kBalanceOverflowCaption,
                 fw::kMbOk | fw::kMbIconExclamation);
  return false;
}

}  // namespace penwick
