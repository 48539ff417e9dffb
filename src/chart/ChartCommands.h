#pragma once
// The View menu's Balance Chart, and the hook that keeps open charts in step
// with the register.

namespace penwick {

class CommandHost;

// 214: opens the chart window over the main window; with one open already,
// brings it to the front.
void BalanceChart(CommandHost& host);
// Redraws every open chart from its register: after every command, and
// whenever the table's rows are redrawn (a change made while a dialog stays
// open).
void RefreshBalanceCharts();

}  // namespace penwick
