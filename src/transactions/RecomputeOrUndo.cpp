/*
 * Guards a register edit: the caller takes a snapshot before changing anything, and a recompute
 * that does not fit puts rows, changed flag and scroll position back.
 */
#include "RecomputeOrUndo.h"

#include "app/MainWindow.h"
#include "core/Balances.h"
#include "framework/Controls.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"

namespace penwick {

RegisterSnapshot TakeSnapshot(MainWindow& window) {
  return RegisterSnapshot{window.Reg(), window.Changed, window.ScrollBar().Position()};
}

bool RecomputeOrUndo(MainWindow& window, const RegisterSnapshot& snapshot) {
  if (RecomputeBalances(window.Reg()) == BalanceFit::Fits) return true;
  window.Reg() = snapshot.Before;
  window.Changed = snapshot.ChangedBefore;
  window.ScrollBar().SetPosition(snapshot.PositionBefore);
  // The table already shows the restored rows when the message opens.
  window.RedrawRows();
  fw::MessageBox(&window, kBalanceOverflowMessage, kBalanceOverflowCaption,
                 fw::MbOk | fw::MbIconExclamation);
  return false;
}

}  // namespace penwick
