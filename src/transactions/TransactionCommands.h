#pragma once
// The Transaction menu's commands: adding checks and deposits, editing
// checks, deleting checks and deposits.

namespace penwick {

class MainWindow;

void AddCheck(MainWindow& window);       // 201
void DeleteCheck(MainWindow& window);    // 202
void AddDeposit(MainWindow& window);     // 203
void DeleteDeposit(MainWindow& window);  // 204
void EditCheck(MainWindow& window);      // 205

}  // namespace penwick
