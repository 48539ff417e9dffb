// Undo (206) and Redo (207): the register and its changed flag as the
// history kept them before or after a step; the file is not touched.
#include <optional>
#include <string>

#include "EditCommands.h"
#include "document/Document.h"
#include "framework/Window.h"
#include "host/CommandHost.h"
#include "resources/CommandIds.h"

namespace penwick {
namespace {

void Show(CommandHost& host, const std::optional<DocumentState>& state) {
  if (!state) return;
  Document& doc = host.Doc();
  doc.Reg() = state->Reg;
  doc.SetChanged(state->Changed);
  host.RedrawRows();
}

// "&Undo", and the step's name after it when there is one.
std::string ItemText(const char* verb, const std::string& step) {
  return step.empty() ? verb : std::string(verb) + " " + step;
}

}  // namespace

void Undo(CommandHost& host) {
  Show(host, host.Doc().UndoHistory().Undo());
}

void Redo(CommandHost& host) {
  Show(host, host.Doc().UndoHistory().Redo());
}

void ShowEditItems(CommandHost& host) {
  Document& doc = host.Doc();
  fw::Window& window = host.Owner();
  const History& history = doc.UndoHistory();
  window.EnableMenuItem(command::kUndo, history.CanUndo());
  window.SetMenuItemText(command::kUndo, ItemText("&Undo", history.UndoName()));
  window.EnableMenuItem(command::kRedo, history.CanRedo());
  window.SetMenuItemText(command::kRedo, ItemText("&Redo", history.RedoName()));
  const bool rows = doc.Reg().RowCount() > 0;
  window.EnableMenuItem(command::kFind, rows);
  window.EnableMenuItem(command::kFindNext, rows && !doc.Find().Text.empty());
}

}  // namespace penwick
