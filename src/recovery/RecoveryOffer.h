#pragma once
// The offer at start-up of the recovery copies that Penwicks which no longer
// run have left: each, newest first, is offered until one is taken. Yes reads
// it into the window under its register's file name, counted as changed (the
// copy then goes: the window keeps its own); No removes it.

#include <string>

namespace penwick {

class CommandHost;

// The copies in `folder` (RecoveryFolder()).
void OfferRecovery(CommandHost& host, const std::string& folder);

}  // namespace penwick
