#pragma once
// The Transaction menu's commands: adding checks and deposits, editing
// checks, deleting checks and deposits.

namespace penwick {

class CommandHost;

void AddCheck(CommandHost& host);       // 201
void DeleteCheck(CommandHost& host);    // 202
void AddDeposit(CommandHost& host);     // 203
void DeleteDeposit(CommandHost& host);  // 204
void EditCheck(CommandHost& host);      // 205

}  // namespace penwick
