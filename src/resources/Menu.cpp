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
    {MenuEntry::Item, "&New", command::New, "Ctrl+N"},
    {MenuEntry::Item, "&Open...", command::Open, "Ctrl+O"},
    {MenuEntry::Item, "Save &As...", command::SaveAs, "Ctrl+Shift+S"},
    {MenuEntry::Item, "&Save", command::Save, "Ctrl+S"},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "Printer Setup", command::PrinterSetup},
    {MenuEntry::Item, "Print Report...", command::PrintReport},
    {MenuEntry::Item, "Print Register", command::PrintRegister, "Ctrl+P"},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "Restore &Backup...", command::RestoreBackup},
    {MenuEntry::Item, "&Import...", command::Import},
    {MenuEntry::Item, "&Export...", command::Export},
    {MenuEntry::Item, "Start Ne&xt Register...", command::StartNextRegister},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "&About", command::About},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "&Quit", command::Quit, "Ctrl+Q"},
    {MenuEntry::EndPopup, nullptr, 0},
    {MenuEntry::Popup, "&Transaction", 0},
    {MenuEntry::Item, "&Add Check...", command::AddCheck},
    {MenuEntry::Item, "&Delete Check...", command::DeleteCheck},
    {MenuEntry::Item, "&Edit Check...", command::EditCheck},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "Add Deposit...", command::AddDeposit},
    {MenuEntry::Item, "Delete Deposit...", command::DeleteDeposit},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "Edit Deposit...", command::EditDeposit},
    {MenuEntry::EndPopup, nullptr, 0},
    {MenuEntry::Item, "Reconcile", command::Reconcile},
    {MenuEntry::Popup, "&Edit", 0},
    {MenuEntry::Item, "&Undo", command::Undo, "Ctrl+Z"},
    {MenuEntry::Item, "&Redo", command::Redo, "Ctrl+Y; Ctrl+Shift+Z"},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "&Find...", command::Find, "Ctrl+F"},
    {MenuEntry::Item, "Find &Next", command::FindNext, "F3"},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "&Edit Row...", command::EditRow},
    {MenuEntry::Item, "&Delete Row", command::DeleteRow},
    {MenuEntry::Item, "C&leared", command::ToggleCleared},
    {MenuEntry::EndPopup, nullptr, 0},
    {MenuEntry::Popup, "&View", 0},
    {MenuEntry::Item, "&Balance Chart", command::BalanceChart},
    {MenuEntry::EndPopup, nullptr, 0},
    {MenuEntry::Item, "\b HELP!", command::Help, "F1"},
};

}  // namespace

const fw::MenuResource kMainMenuResource{399, kEntries};

}  // namespace penwick
