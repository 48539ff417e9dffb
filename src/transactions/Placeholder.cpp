// PLACEHOLDER: replaced by the transaction commands.
#include "TransactionCommands.h"
namespace penwick {
void AddCheck(MainWindow&) {}
void DeleteCheck(MainWindow&) {}
void AddDeposit(MainWindow&) {}
void DeleteDeposit(MainWindow&) {}
void EditCheck(MainWindow&) {}
}
