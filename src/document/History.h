#pragma once
// The undo history of a document: each step the user took, as the register
// and the changed flag before and after it, with a name for the menu
// ("Delete Check"). Undo gives back the state before the newest step, Redo
// the state after the step undone last; recording a step forgets what could
// be redone. At most kMaxSteps are kept, the oldest forgotten first. It holds
// states only: what a step is, and putting a state into the window, are the
// commands' and the host's.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "core/Register.h"

namespace penwick {

struct DocumentState {
  Register Reg;
  bool Changed = false;
};

class History {
 public:
  static constexpr std::size_t kMaxSteps = 100;

  void Record(std::string name, DocumentState before, DocumentState after);
  // Forgets every step: another register.
  void Clear();

  bool CanUndo() const { return undone_ < steps_.size(); }
  bool CanRedo() const { return undone_ > 0; }
  // The names of the steps Undo and Redo would take; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;

  // The state to go back to, or nothing when there is no step to undo.
  std::optional<DocumentState> Undo();
  // The state to go forward to, or nothing when there is no step to redo.
  std::optional<DocumentState> Redo();

  std::size_t Steps() const { return steps_.size(); }

 private:
  struct Step {
    std::string Name;
    DocumentState Before;
    DocumentState After;
  };
  // Oldest first; the last `undone_` steps have been undone.
  std::deque<Step> steps_;
  std::size_t undone_ = 0;
};

}  // namespace penwick
