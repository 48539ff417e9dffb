#pragma once
// The undo history of a document: each step the user took, as the register
// and the changed flag before and after it, with a name for the menu
// ("Delete Check"). Undo gives back the state before the newest step, Redo
// the state after the step undone last; recording a step forgets what could
// be redone. At most kMaxSteps are kept, the oldest forgotten first. It holds
// states only: what a step is, and putting a state into the window, are the
// commands' and the host's.
//
// A register is kept packed: its rows up to the last one that is not blank,
// each as its flags and the bytes of its texts (a row in memory keeps room
// for its longest texts). A step whose state before is the state after the
// step before it shares that copy, so that a step costs about one packed
// register.

#include <cstddef>
#include <deque>
#include <memory>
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

  void Record(std::string name, const DocumentState& before, const DocumentState& after);
  // Forgets every step: another register.
  void Clear();
  // The register was just written to its file as `onDisk`: from now on a
  // kept state counts as changed exactly when its register differs from it,
  // so that undoing past a save leaves the register counted as changed.
  void Saved(const Register& onDisk);

  bool CanUndo() const { return undone_ < steps_.size(); }
  bool CanRedo() const { return undone_ > 0; }
  // The names of the steps Undo and Redo would take; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;

  // The state to go back to, or nothing when there is no step to undo.
  [[nodiscard]] std::optional<DocumentState> Undo();
  // The state to go forward to, or nothing when there is no step to redo.
  [[nodiscard]] std::optional<DocumentState> Redo();

  std::size_t Steps() const { return steps_.size(); }
  // The bytes the kept registers take, each shared copy counted once.
  std::size_t KeptBytes() const;

 private:
  // A register as kept, packed.
  struct KeptRegister {
    std::string Rows;
    int RowCount = 0;
    bool Open = false;
    explicit KeptRegister(const Register& reg);
    Register Unpacked() const;
    // Equal exactly when the registers packed are.
    bool operator==(const KeptRegister&) const = default;
  };
  struct KeptState {
    std::shared_ptr<const KeptRegister> Reg;
    bool Changed = false;
    DocumentState Unpacked() const { return {Reg->Unpacked(), Changed}; }
  };
  struct Step {
    std::string Name;
    KeptState Before;
    KeptState After;
  };
  // Oldest first; the last `undone_` steps have been undone.
  std::deque<Step> steps_;
  std::size_t undone_ = 0;
};

}  // namespace penwick
