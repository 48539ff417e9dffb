/*
 * Compares registers by value, so a change that RecomputeOrUndo took back records nothing, nor
 * does one outside the register.
 */
#include "UndoableStep.h"

#include <utility>

#include "CommandHost.h"
#include "document/Document.h"

namespace penwick {

UndoableStep::UndoableStep(CommandHost& host, std::string name)
    : host_(host), name_(std::move(name)), before_(host.Doc().State()) {}

bool UndoableStep::Keep() {
  Document& doc = host_.Doc();
  if (doc.Reg() == before_.Reg) return false;
  doc.UndoHistory().Record(name_, before_, doc.State());
  return true;
}

}  // namespace penwick
