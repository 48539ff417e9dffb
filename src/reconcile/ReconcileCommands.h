#pragma once
// The Reconcile command: marks the checks the bank has paid, compares the
// register's cleared balance with the bank's and, on request, books the
// difference as a balance adjustment.

namespace penwick {

class CommandHost;

void Reconcile(CommandHost& host);  // 250

}  // namespace penwick
