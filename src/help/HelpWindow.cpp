// PLACEHOLDER: replaced by the help window.
#include "HelpCommands.h"
namespace penwick {
void ShowHelp(MainWindow&) {}
}
