#include "History.h"

#include <utility>

namespace penwick {

void History::Record(std::string name, DocumentState before, DocumentState after) {
  steps_.resize(steps_.size() - undone_);
  undone_ = 0;
  steps_.push_back(Step{std::move(name), before, after});
  if (steps_.size() > kMaxSteps) steps_.pop_front();
}

void History::Clear() {
  steps_.clear();
  undone_ = 0;
}

std::string History::UndoName() const {
  return CanUndo() ? steps_[steps_.size() - undone_ - 1].Name : std::string();
}

std::string History::RedoName() const {
  return CanRedo() ? steps_[steps_.size() - undone_].Name : std::string();
}

std::optional<DocumentState> History::Undo() {
  if (!CanUndo()) return std::nullopt;
  ++undone_;
  return steps_[steps_.size() - undone_].Before;
}

std::optional<DocumentState> History::Redo() {
  if (!CanRedo()) return std::nullopt;
  const Step& step = steps_[steps_.size() - undone_];
  --undone_;
  return step.After;
}

}  // namespace penwick
