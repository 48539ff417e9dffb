/*
 * A static flag lets the first call add the menu, icon and each dialog template; later calls just
 * return.
 */
#include "PenwickResources.h"

#include "MenuResource.h"

namespace penwick {

void InstallResources() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  fw::resources::AddMenu(kMainMenuResource);
  fw::resources::AddIcon(kPenwickIconResource);
  for (const fw::DialogTemplate& dialog : kDialogTemplates) fw::resources::AddDialog(dialog);
}

}  // namespace penwick
