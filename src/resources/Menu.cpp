// Menu resource 399: the File and Transaction pop-ups, then Reconcile, the
// Edit and View pop-ups and HELP! on the menu bar itself (the backspace puts HELP! at
// its right end). The Edit pop-up stands after Reconcile, so that every
// keyboard path to the classic items stays as it was. The desktop's usual
// keys stand beside the items they run.
#include "CommandIds.h"
#include "MenuResource.h"

namespace penwick {
namespace {

using fw::MenuEntry;

constexpr MenuEntry kEntries[] = {
    {MenuEntry::Popup, "&File", 0},
    {MenuEntry::Item, "&New", command::kNew, "Ctrl+N"},
    {MenuEntry::Item, "&Open...", command::kOpen, "Ctrl+O"},
    {MenuEntry::Item, "Save &As...", command::kSaveAs, "Ctrl+Shift+S"},
    {MenuEntry::Item, "&Save", command::kSave, "Ctrl+S"},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "Printer Setup", command::kPrinterSetup},
    {MenuEntry::Item, "Print Report...", command::kPrintReport},
    {MenuEntry::Item, "Print Register", command::kPrintRegister, "Ctrl+P"},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "Restore &Backup...", command::kRestoreBackup},
    {MenuEntry::Item, "&Import...", command::kImport},
    {MenuEntry::Item, "&Export...", command::kExport},
    {MenuEntry::Item, "Start Ne&xt Register...", command::kStartNextRegister},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "&About", command::kAbout},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "&Quit", command::kQuit, "Ctrl+Q"},
    {MenuEntry::EndPopup, nullptr, 0},
    {MenuEntry::Popup, "&Transaction", 0},
    {MenuEntry::Item, "&Add Check...", command::kAddCheck},
    {MenuEntry::Item, "&Delete Check...", command::kDeleteCheck},
    {MenuEntry::Item, "&Edit Check...", command::kEditCheck},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "Add Deposit...", command::kAddDeposit},
    {MenuEntry::Item, "Delete Deposit...", command::kDeleteDeposit},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "Edit Deposit...", command::kEditDeposit},
    {MenuEntry::EndPopup, nullptr, 0},
    {MenuEntry::Item, "Reconcile", command::kReconcile},
    {MenuEntry::Popup, "&Edit", 0},
    {MenuEntry::Item, "&Undo", command::kUndo, "Ctrl+Z"},
    {MenuEntry::Item, "&Redo", command::kRedo, "Ctrl+Y; Ctrl+Shift+Z"},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "&Find...", command::kFind, "Ctrl+F"},
    {MenuEntry::Item, "Find &Next", command::kFindNext, "F3"},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "&Edit Row...", command::kEditRow},
    {MenuEntry::Item, "&Delete Row", command::kDeleteRow},
    {MenuEntry::Item, "C&leared", command::kToggleCleared},
    {MenuEntry::EndPopup, nullptr, 0},
    {MenuEntry::Popup, "&View", 0},
    {MenuEntry::Item, "&Balance Chart", command::kBalanceChart},
    {MenuEntry::EndPopup, nullptr, 0},
    {MenuEntry::Item, "\b HELP!", command::kHelp, "F1"},
};

}  // namespace

const fw::MenuResource kMainMenuResource{399, kEntries};

}  // namespace penwick
