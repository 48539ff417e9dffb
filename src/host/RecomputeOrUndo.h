#pragma once
// Recompute or undo: a change whose recomputation would give a balance that
// does not fit its field is refused, since the register cannot show it. The
// command keeps a snapshot before it changes the register; when
// RecomputeBalances reports an overflow, the register, Changed and the scroll
// position go back to the snapshot, the table is redrawn and a message box
// owned by the main window tells the user. The commands that change rows in
// place (adding, editing, deleting, reconciling) go through it; those that
// build a register anew (importing, the next register) check their own.

#include "core/Register.h"

namespace penwick {

class CommandHost;

inline constexpr const char* kBalanceOverflowMessage =
    "The running balance would exceed what the register can hold. The change was not made.";
inline constexpr const char* kBalanceOverflowCaption = "Penwick";

struct RegisterSnapshot {
  Register Before;
  bool ChangedBefore = false;
  int PositionBefore = 1;  // the scroll bar's
};

// Taken before the change.
RegisterSnapshot TakeSnapshot(CommandHost& host);

// Runs RecomputeBalances on the changed register. True when every balance
// fits; otherwise the change is undone as above and false is returned. The
// caller redraws the table after a change that stands.
[[nodiscard]] bool RecomputeOrUndo(CommandHost& host, const RegisterSnapshot& snapshot);

}  // namespace penwick
