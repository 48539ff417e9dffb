// The About box: the framework's plain dialog on the template "ABOUT".
#include <memory>

#include "HelpCommands.h"
#include "app/MainWindow.h"
#include "framework/Application.h"
#include "framework/Dialog.h"

namespace penwick {

void About(MainWindow& window) {
  fw::Application::Instance()->ExecDialog(std::make_unique<fw::Dialog>(&window, "about"));
}

}  // namespace penwick
