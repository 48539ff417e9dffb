#pragma once
// Recomputation of every running balance from the opening row down, digit by
// digit on the amount text.

#include "Register.h"

namespace penwick {

enum class BalanceFit {
  Fits,      // every balance was written in one of its proper text forms
  Overflow,  // some balance would not fit its 8-character field
};

// Rewrites Balance of every row in use from row 2 to 199 (and sets each check
// row's DepositAmount to 7 blanks). Does nothing while no register is open.
// On Overflow the register holds partly computed balances (the rows after the
// first one that does not fit are not reached, and that row's Balance is left
// blank, never a wrong number): the caller must restore the copy it kept
// before the change (Register is a plain value, so a copy is the snapshot) and
// tell the user.
[[nodiscard]] BalanceFit RecomputeBalances(Register& reg);

}  // namespace penwick
