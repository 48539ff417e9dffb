// The About box: the framework's plain dialog on the template "ABOUT".
#include <memory>

#include "HelpCommands.h"
#include "framework/Application.h"
#include "framework/Dialog.h"
#include "host/CommandHost.h"

namespace penwick {

void About(CommandHost& host) {
  fw::Application::ExecDialog(std::make_unique<fw::Dialog>(&host.Owner(), "about"));
}

}  // namespace penwick
