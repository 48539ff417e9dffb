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
constexpr bool namesDiffer(const Table& table) {
  for (std::size_t i = 0; i < std::size(table); ++i)
    for (std::size_t j = i + 1; j < std::size(table); ++j)
      if (std::string_view(table[i].name) == table[j].name) return false;
  return true;
}

}  // namespace

std::span<const Runner::Verb> Runner::verbs() {
  constexpr bool kAfterEnd = true;
  static constexpr Verb kVerbs[] = {
      // The application as a whole (ActionSteps.cpp).
      {"today", 1, &Runner::onToday, false},
      {"start", kAnyArgs, &Runner::onStart, false},
      {"menu", 1, &Runner::onMenu, false},
      {"scroll", kAnyArgs, &Runner::onScroll, false},
      {"close", 0, &Runner::onClose, false},
      {"in", kAnyArgs, &Runner::onIn, false},
      {"wheel", 2, &Runner::onWheel, false},
      // The controls of the window steps act on (ControlSteps.cpp).
      {"set", 2, &Runner::onSet, false},
      {"type", 1, &Runner::onType, false},
      {"press", 1, &Runner::onPress, false},
      {"keys", 1, &Runner::onKeys, false},
      {"key", 1, &Runner::onKey, false},
      {"select", kAnyArgs, &Runner::onSelect, false},
      {"dblclick", kAnyArgs, &Runner::onDblclick, false},
      {"action", kAnyArgs, &Runner::onAction, false},
      // What windows and controls show (CheckSteps.cpp).
      {"helpwindows", 1, &Runner::onHelpwindows, false},
      {"menutext", kAnyArgs, &Runner::onMenutext, false},
      {"menuactive", 1, &Runner::onMenuactive, false},
      {"shown", 1, &Runner::onShown, false},
      {"caption", 1, &Runner::onCaption, false},
      {"dialogcaption", 1, &Runner::onDialogcaption, false},
      {"position", 1, &Runner::onPosition, false},
      {"value", 1, &Runner::onValue, false},
      {"folder", 1, &Runner::onFolder, false},
      {"named", kAnyArgs, &Runner::onNamed, false},
      {"text", 2, &Runner::onText, false},
      {"items", kAnyArgs, &Runner::onItems, false},
      {"selected", 2, &Runner::onSelected, false},
      {"dropdown", 2, &Runner::onDropdown, false},
      {"expect", kAnyArgs, &Runner::onExpect, false},
      // The register table (TableSteps.cpp).
      {"row", 8, &Runner::onRow, false},
      {"red", 2, &Runner::onRed, false},
      {"pixels", 0, &Runner::onPixels, false},
      {"rules", 0, &Runner::onRules, false},
      {"palette", 1, &Runner::onPalette, false},
      {"currentrow", 1, &Runner::onCurrentrow, false},
      {"tableclick", kAnyArgs, &Runner::onTableclick, false},
      {"tablepicture", kAnyArgs, &Runner::onTablepicture, false},
      {"spoken", kAnyArgs, &Runner::onSpoken, false},
      // Files (FileSteps.cpp).
      {"fileline", 3, &Runner::onFileline, kAfterEnd},
      {"filelines", 2, &Runner::onFilelines, kAfterEnd},
      {"nofile", 1, &Runner::onNofile, kAfterEnd},
      {"writefile", 2, &Runner::onWritefile, kAfterEnd},
      {"fixture", 1, &Runner::onFixture, kAfterEnd},
      {"screenshot", 1, &Runner::onScreenshot, kAfterEnd},
      {"mkdir", 1, &Runner::onMkdir, kAfterEnd},
      {"remove", 1, &Runner::onRemove, kAfterEnd},
      {"chmod", 2, &Runner::onChmod, kAfterEnd},
      {"mkfifo", 1, &Runner::onMkfifo, kAfterEnd},
      {"symlink", 2, &Runner::onSymlink, kAfterEnd},
      {"bigfile", 3, &Runner::onBigfile, kAfterEnd},
      {"filesizelimit", 1, &Runner::onFilesizelimit, kAfterEnd},
      {"copyfile", 2, &Runner::onCopyfile, kAfterEnd},
      {"samefile", 2, &Runner::onSamefile, kAfterEnd},
      // The Edit menu's keys and traces (EditSteps.cpp).
      {"shortcut", 1, &Runner::onShortcut, false},
      {"greyed", 2, &Runner::onGreyed, false},
      {"checked", 2, &Runner::onChecked, false},
      {"popup", kAnyArgs, &Runner::onPopup, false},
      {"messageicon", 1, &Runner::onMessageicon, false},
      {"focusedline", kAnyArgs, &Runner::onFocusedline, false},
      // Backups, recovery copies and the end by SIGKILL (SafetySteps.cpp).
      {"backups", 2, &Runner::onBackups, kAfterEnd},
      {"copybackup", 3, &Runner::onCopybackup, kAfterEnd},
      {"recovery", 1, &Runner::onRecovery, kAfterEnd},
      {"kill", 0, &Runner::onKill, false},
      // Other processes (ProcessSteps.cpp).
      {"run", 1, &Runner::onRun, kAfterEnd},
      {"second", 1, &Runner::onSecond, false},
      // Printing (PrintSteps.cpp); `expect job` goes through `expect`.
      {"hold", 1, &Runner::onHold, false},
      {"release", 1, &Runner::onRelease, false},
      {"enabled", 1, &Runner::onEnabled, false},
      {"scheduler", 1, &Runner::onScheduler, false},
      {"canceljob", 0, &Runner::onCanceljob, false},
      {"jobcount", 2, &Runner::onJobcount, false},
      {"joboption", 2, &Runner::onJoboption, false},
      {"lpoptions", kAnyArgs, &Runner::onLpoptions, false},
      {"printed", kAnyArgs, &Runner::onPrinted, false},
      // A check from outside (DesktopSteps.cpp).
      {"handoff", 1, &Runner::onHandoff, false},
      // How controls look (LookSteps.cpp).
      {"focused", 1, &Runner::onFocused, false},
      {"windowname", 1, &Runner::onWindowname, false},
      {"picture", kAnyArgs, &Runner::onPicture, false},
      {"whole", 2, &Runner::onWhole, false},
  };
  // A second entry of a verb would never be reached.
  static_assert(namesDiffer(kVerbs));
  return kVerbs;
}

const Runner::Verb* Runner::findVerb(const std::string& name) {
  for (const Verb& verb : verbs())
    if (name == verb.name) return &verb;
  return nullptr;
}

std::string Runner::HelpText() {
  std::string text =
      "usage: penwick-scenario [--timeout SECONDS] FILE\n"
      "\n"
      "Verbs, each with the number of its arguments (* where its forms differ):\n";
  // Appended piece by piece: GCC 12 warns wrongly of overlap in a chain of +.
  for (const Verb& verb : verbs())
    text.append("  ")
        .append(verb.name)
        .append(" ")
        .append(verb.args == kAnyArgs ? std::string("*") : std::to_string(verb.args))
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
