// Menu resource 399: the File and Transaction pop-ups, then Reconcile and
// HELP! on the menu bar itself (the backspace puts HELP! at its right end).
#include "MenuResource.h"

namespace penwick {
namespace {

using fw::MenuEntry;

constexpr MenuEntry kEntries[] = {
    {MenuEntry::Popup, "&File", 0},
    {MenuEntry::Item, "&New", 303},
    {MenuEntry::Item, "&Open...", 302},
    {MenuEntry::Item, "Save &As...", 301},
    {MenuEntry::Item, "&Save", 304},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "Printer Setup", 400},
    {MenuEntry::Item, "Print Report...", 401},
    {MenuEntry::Item, "Print Register", 402},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "&About", 900},
    {MenuEntry::EndPopup, nullptr, 0},
    {MenuEntry::Popup, "&Transaction", 0},
    {MenuEntry::Item, "&Add Check...", 201},
    {MenuEntry::Item, "&Delete Check...", 202},
    {MenuEntry::Item, "&Edit Check...", 205},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Item, "Add Deposit...", 203},
    {MenuEntry::Item, "Delete Deposit...", 204},
    {MenuEntry::EndPopup, nullptr, 0},
    {MenuEntry::Item, "Reconcile", 250},
    {MenuEntry::Item, "\b HELP!", 666},
};

}  // namespace

const fw::MenuResource kMainMenuResource{399, kEntries};

}  // namespace penwick
