#pragma once
// The register that carries on where a full one leaves off: it opens with
// the old register's cleared balance and holds the checks the bank has not
// paid yet and the deposits it has not credited yet, so that its last
// balance is the old one's. It writes no file and leaves the old register
// alone.

#include <string_view>

#include "Register.h"

namespace penwick {

enum class NextRegisterVerdict {
  Made,
  // The cleared balance is negative or more than 9999.99: an amount has no
  // sign and four integer digits at most.
  BalanceDoesNotFit,
  // A running balance of the new register would not fit its field.
  Overflow,
};

struct [[nodiscard]] NextRegister {
  NextRegisterVerdict Verdict = NextRegisterVerdict::Made;
  Register Next;  // when Made
};

// Row 1 an opening row dated `today` whose amount is the cleared balance of
// `old` (the cleared deposits and checks, as Reconcile sums them), written as
// a balance adjustment's amount is (no zero before the point: 32.75, .50);
// then every check and deposit in use without the cleared mark, in order,
// with its number, date, description and amount, not cleared; the
// balances recomputed.
NextRegister MakeNextRegister(const Register& old, std::string_view today);

}  // namespace penwick
