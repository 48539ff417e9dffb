// The scenario language: every verb, how many arguments it takes and the
// handler that carries it out. A verb whose forms take different numbers of
// arguments (`start ["PATH"]`, `expect dialog NAME`, `items ID "ITEM"...`)
// says kAnyArgs, and its handler checks them.
#include <string_view>

#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "framework/Resources.h"
#include "resources/MenuResource.h"

namespace scenario {
namespace {

template <typename Table>
constexpr bool NamesDiffer(const Table& table) {
  for (std::size_t i = 0; i < std::size(table); ++i)
    for (std::size_t j = i + 1; j < std::size(table); ++j)
      if (std::string_view(table[i].Name) == table[j].Name) return false;
  return true;
}

}  // namespace

std::span<const Runner::Verb> Runner::Verbs() {
  constexpr bool kAfterEnd = true;
  static constexpr Verb kVerbs[] = {
      // The application as a whole (ActionSteps.cpp).
      {"today", 1, &Runner::OnToday, false},
      {"start", kAnyArgs, &Runner::OnStart, false},
      {"menu", 1, &Runner::OnMenu, false},
      {"scroll", kAnyArgs, &Runner::OnScroll, false},
      {"close", 0, &Runner::OnClose, false},
      {"in", kAnyArgs, &Runner::OnIn, false},
      {"wheel", 2, &Runner::OnWheel, false},
      // The controls of the window steps act on (ControlSteps.cpp).
      {"set", 2, &Runner::OnSet, false},
      {"type", 1, &Runner::OnType, false},
      {"press", 1, &Runner::OnPress, false},
      {"keys", 1, &Runner::OnKeys, false},
      {"key", 1, &Runner::OnKey, false},
      {"select", kAnyArgs, &Runner::OnSelect, false},
      {"dblclick", kAnyArgs, &Runner::OnDblclick, false},
      {"action", kAnyArgs, &Runner::OnAction, false},
      // What windows and controls show (CheckSteps.cpp).
      {"helpwindows", 1, &Runner::OnHelpwindows, false},
      {"menutext", kAnyArgs, &Runner::OnMenutext, false},
      {"menuactive", 1, &Runner::OnMenuactive, false},
      {"shown", 1, &Runner::OnShown, false},
      {"caption", 1, &Runner::OnCaption, false},
      {"dialogcaption", 1, &Runner::OnDialogcaption, false},
      {"position", 1, &Runner::OnPosition, false},
      {"value", 1, &Runner::OnValue, false},
      {"folder", 1, &Runner::OnFolder, false},
      {"named", kAnyArgs, &Runner::OnNamed, false},
      {"text", 2, &Runner::OnText, false},
      {"items", kAnyArgs, &Runner::OnItems, false},
      {"selected", 2, &Runner::OnSelected, false},
      {"dropdown", 2, &Runner::OnDropdown, false},
      {"expect", kAnyArgs, &Runner::OnExpect, false},
      // The register table (TableSteps.cpp).
      {"row", 8, &Runner::OnRow, false},
      {"red", 2, &Runner::OnRed, false},
      {"pixels", 0, &Runner::OnPixels, false},
      {"rules", 0, &Runner::OnRules, false},
      {"palette", 1, &Runner::OnPalette, false},
      {"currentrow", 1, &Runner::OnCurrentrow, false},
      {"tableclick", kAnyArgs, &Runner::OnTableclick, false},
      {"tablepicture", kAnyArgs, &Runner::OnTablepicture, false},
      {"spoken", kAnyArgs, &Runner::OnSpoken, false},
      // Files (FileSteps.cpp).
      {"fileline", 3, &Runner::OnFileline, kAfterEnd},
      {"filelines", 2, &Runner::OnFilelines, kAfterEnd},
      {"nofile", 1, &Runner::OnNofile, kAfterEnd},
      {"writefile", 2, &Runner::OnWritefile, kAfterEnd},
      {"fixture", 1, &Runner::OnFixture, kAfterEnd},
      {"screenshot", 1, &Runner::OnScreenshot, kAfterEnd},
      {"mkdir", 1, &Runner::OnMkdir, kAfterEnd},
      {"remove", 1, &Runner::OnRemove, kAfterEnd},
      {"chmod", 2, &Runner::OnChmod, kAfterEnd},
      {"mkfifo", 1, &Runner::OnMkfifo, kAfterEnd},
      {"symlink", 2, &Runner::OnSymlink, kAfterEnd},
      {"bigfile", 3, &Runner::OnBigfile, kAfterEnd},
      {"filesizelimit", 1, &Runner::OnFilesizelimit, kAfterEnd},
      {"copyfile", 2, &Runner::OnCopyfile, kAfterEnd},
      {"samefile", 2, &Runner::OnSamefile, kAfterEnd},
      // The Edit menu's keys and traces (EditSteps.cpp).
      {"shortcut", 1, &Runner::OnShortcut, false},
      {"greyed", 2, &Runner::OnGreyed, false},
      {"checked", 2, &Runner::OnChecked, false},
      {"popup", kAnyArgs, &Runner::OnPopup, false},
      {"messageicon", 1, &Runner::OnMessageicon, false},
      {"focusedline", kAnyArgs, &Runner::OnFocusedline, false},
      // Backups, recovery copies and the end by SIGKILL (SafetySteps.cpp).
      {"backups", 2, &Runner::OnBackups, kAfterEnd},
      {"copybackup", 3, &Runner::OnCopybackup, kAfterEnd},
      {"recovery", 1, &Runner::OnRecovery, kAfterEnd},
      {"kill", 0, &Runner::OnKill, false},
      // Other processes (ProcessSteps.cpp).
      {"run", 1, &Runner::OnRun, kAfterEnd},
      {"second", 1, &Runner::OnSecond, false},
      // Printing (PrintSteps.cpp); `expect job` goes through `expect`.
      {"hold", 1, &Runner::OnHold, false},
      {"release", 1, &Runner::OnRelease, false},
      {"enabled", 1, &Runner::OnEnabled, false},
      {"scheduler", 1, &Runner::OnScheduler, false},
      {"canceljob", 0, &Runner::OnCanceljob, false},
      {"jobcount", 2, &Runner::OnJobcount, false},
      {"joboption", 2, &Runner::OnJoboption, false},
      {"lpoptions", kAnyArgs, &Runner::OnLpoptions, false},
      {"printed", kAnyArgs, &Runner::OnPrinted, false},
      // A check from outside, and what the desktop may do (DesktopSteps.cpp).
      {"handoff", 1, &Runner::OnHandoff, false},
      {"forgetactive", 0, &Runner::OnForgetactive, false},
      // How controls look (LookSteps.cpp).
      {"focused", 1, &Runner::OnFocused, false},
      {"windowname", 1, &Runner::OnWindowname, false},
      {"picture", kAnyArgs, &Runner::OnPicture, false},
      {"whole", 2, &Runner::OnWhole, false},
  };
  // A second entry of a verb would never be reached.
  static_assert(NamesDiffer(kVerbs));
  return kVerbs;
}

const Runner::Verb* Runner::FindVerb(const std::string& name) {
  for (const Verb& verb : Verbs())
    if (name == verb.Name) return &verb;
  return nullptr;
}

std::string Runner::HelpText() {
  std::string text =
      "usage: penwick-scenario [--timeout SECONDS] FILE\n"
      "\n"
      "Verbs, each with the number of its arguments (* where its forms differ):\n";
  // Appended piece by piece: GCC 12 warns wrongly of overlap in a chain of +.
  for (const Verb& verb : Verbs())
    text.append("  ")
        .append(verb.Name)
        .append(" ")
        .append(verb.Args == kAnyArgs ? std::string("*") : std::to_string(verb.Args))
        .append("\n");
  text +=
      "\n"
      "A COMMAND (menu, menutext, greyed) is its number or its name in CommandIds.h,\n"
      "the constant's name without a leading k: menu 201 or menu AddCheck.\n";
  for (const auto& [name, number] : CommandNames())
    text.append("  ").append(std::to_string(number)).append(" ").append(name).append("\n");
  text +=
      "\n"
      "An ID (set, press, select, dblclick, action, named, text, items, selected,\n"
      "focused, whole, picture) is the control's number or its name in the\n"
      "template of the window steps act on: set 110 \"12.50\" or set Amount \"12.50\".\n"
      "A message box's and a file dialog's buttons are OK, Cancel, Yes and No; the\n"
      "controls that code makes, and the framework's and the printer layer's\n"
      "dialogs, are named where they are made. The application's templates:\n";
  for (const fw::DialogTemplate& dialog : penwick::kDialogTemplates) {
    text.append("  ").append(dialog.Name).append(":");
    for (const fw::ControlTemplate& control : dialog.Controls)
      if (control.Name)
        text.append(" ").append(std::to_string(control.Id)).append(" ").append(control.Name);
    text.append("\n");
  }
  return text;
}

}  // namespace scenario
