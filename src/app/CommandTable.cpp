#include "CommandTable.h"

#include "chart/ChartCommands.h"
#include "edit/EditCommands.h"
#include "exchange/ExchangeCommands.h"
#include "file/FileCommands.h"
#include "file/RestoreBackup.h"
#include "file/StartNextRegister.h"
#include "help/HelpCommands.h"
#include "print/PrintCommands.h"
#include "reconcile/ReconcileCommands.h"
#include "resources/CommandIds.h"
#include "transactions/TransactionCommands.h"

namespace penwick {
namespace {

constexpr CommandEntry kCommands[] = {
    {command::AddCheck, &AddCheck},
    {command::DeleteCheck, &DeleteCheck},
    {command::AddDeposit, &AddDeposit},
    {command::DeleteDeposit, &DeleteDeposit},
    {command::EditCheck, &EditCheck},
    {command::Undo, &Undo},
    {command::Redo, &Redo},
    {command::Find, &Find},
    {command::FindNext, &FindNext},
    {command::EditRow, &EditRow},
    {command::DeleteRow, &DeleteRow},
    {command::ToggleCleared, &ToggleCleared},
    {command::EditDeposit, &EditDeposit},
    {command::BalanceChart, &BalanceChart},
    {command::Reconcile, &Reconcile},
    {command::SaveAs, [](CommandHost& host) { SaveAs(host); }},
    {command::Open, &Open},
    {command::New, &New},
    {command::Save, [](CommandHost& host) { Save(host); }},
    {command::RestoreBackup, &RestoreBackup},
    {command::Quit, &Quit},
    {command::StartNextRegister, &StartNextRegister},
    {command::Import, &Import},
    {command::Export, &Export},
    {command::PrinterSetup, &PrinterSetup},
    {command::PrintReport, &PrintReport},
    {command::PrintRegister, &PrintRegister},
    {command::Help, &ShowHelp},
    {command::About, &About},
};

}  // namespace

std::span<const CommandEntry> CommandTable() {
  return kCommands;
}

bool RunCommand(int command, CommandHost& host) {
  for (const CommandEntry& entry : kCommands) {
    if (entry.Command == command) {
      entry.Handler(host);
      return true;
    }
  }
  return false;
}

}  // namespace penwick
