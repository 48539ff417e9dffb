/*
 * Maps menu command numbers to the functions that carry them out. RunCommand searches a constant
 * table for the number and calls its handler with the host, which is all the handler is given;
 * CommandTable shows the same table to callers that want to inspect it.
 */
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

// Every entry holds a plain function pointer, so a lambda here must capture nothing. Those for
// SaveAs and Save pass on the host alone and drop any result.
constexpr CommandEntry kCommands[] = {
    {command::kAddCheck, &AddCheck},
    {command::kDeleteCheck, &DeleteCheck},
    {command::kAddDeposit, &AddDeposit},
    {command::kDeleteDeposit, &DeleteDeposit},
    {command::kEditCheck, &EditCheck},
    {command::kUndo, &Undo},
    {command::kRedo, &Redo},
    {command::kFind, &Find},
    {command::kFindNext, &FindNext},
    {command::kEditRow, &EditRow},
    {command::kDeleteRow, &DeleteRow},
    {command::kToggleCleared, &ToggleCleared},
    {command::kEditDeposit, &EditDeposit},
    {command::kBalanceChart, &BalanceChart},
    {command::kReconcile, &Reconcile},
    {command::kSaveAs, [](CommandHost& host) { SaveAs(host); }},
    {command::kOpen, &Open},
    {command::kNew, &New},
    {command::kSave, [](CommandHost& host) { Save(host); }},
    {command::kRestoreBackup, &RestoreBackup},
    {command::kQuit, &Quit},
    {command::kStartNextRegister, &StartNextRegister},
    {command::kImport, &Import},
    {command::kExport, &Export},
    {command::kPrinterSetup, &PrinterSetup},
    {command::kPrintReport, &PrintReport},
    {command::kPrintRegister, &PrintRegister},
    {command::kHelp, &ShowHelp},
    {command::kAbout, &About},
};

}  // namespace

// The span refers to the static array, so it stays valid for the whole run.
std::span<const CommandEntry> CommandTable() {
  return kCommands;
}

// The first entry with the number wins, so a second one for the same command would never run.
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
