#pragma once
// One step of the user's for the undo history: made before a command changes
// the register, it keeps the state as it was; Keep records the step, with the
// state now, when the register has changed since (a command that ends
// without a change, or whose change was refused, is no step).

#include <string>

#include "document/History.h"

namespace penwick {

class CommandHost;

class UndoableStep {
 public:
  UndoableStep(CommandHost& host, std::string name);
  // Records the step if the register differs from the state taken at the start.
  // True when it did.
  bool Keep();

 private:
  CommandHost& host_;
  std::string name_;
  DocumentState before_;
};

}  // namespace penwick
