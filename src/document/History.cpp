#include "History.h"

#include <set>
#include <utility>

namespace penwick {

History::KeptRegister::KeptRegister(const Register& reg)
    : RowCount(reg.RowCount()), Open(reg.RegisterOpen()) {
  int last = kRowSlots;
  while (last > 0 && reg.Row(last) == BlankRow()) --last;
  Rows.reserve(static_cast<std::size_t>(last));
  for (int i = 1; i <= last; ++i) Rows.push_back(reg.Row(i));
}

Register History::KeptRegister::Unpacked() const {
  Register reg;
  for (std::size_t i = 0; i < Rows.size(); ++i) reg.Row(static_cast<int>(i) + 1) = Rows[i];
  reg.SetRowCount(RowCount);
  reg.SetRegisterOpen(Open);
  return reg;
}

bool History::KeptRegister::Holds(const Register& reg) const {
  if (reg.RowCount() != RowCount || reg.RegisterOpen() != Open) return false;
  for (int i = 1; i <= kRowSlots; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    if (reg.Row(i) != (at < Rows.size() ? Rows[at] : BlankRow())) return false;
  }
  return true;
}

void History::Record(std::string name, const DocumentState& before, const DocumentState& after) {
  steps_.resize(steps_.size() - undone_);
  undone_ = 0;
  // Most steps start where the one before them ended: one copy serves both.
  std::shared_ptr<const KeptRegister> from;
  if (!steps_.empty() && steps_.back().After.Reg->Holds(before.Reg))
    from = steps_.back().After.Reg;
  else
    from = std::make_shared<const KeptRegister>(before.Reg);
  steps_.push_back(Step{std::move(name),
                        {std::move(from), before.Changed},
                        {std::make_shared<const KeptRegister>(after.Reg), after.Changed}});
  if (steps_.size() > kMaxSteps) steps_.pop_front();
}

void History::Clear() {
  steps_.clear();
  undone_ = 0;
}

void History::Saved(const Register& onDisk) {
  for (Step& step : steps_) {
    step.Before.Changed = !step.Before.Reg->Holds(onDisk);
    step.After.Changed = !step.After.Reg->Holds(onDisk);
  }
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
  return steps_[steps_.size() - undone_].Before.Unpacked();
}

std::optional<DocumentState> History::Redo() {
  if (!CanRedo()) return std::nullopt;
  const Step& step = steps_[steps_.size() - undone_];
  --undone_;
  return step.After.Unpacked();
}

std::size_t History::KeptBytes() const {
  std::set<const KeptRegister*> counted;
  std::size_t bytes = 0;
  for (const Step& step : steps_) {
    for (const KeptState* state : {&step.Before, &step.After}) {
      if (!counted.insert(state->Reg.get()).second) continue;
      bytes += sizeof(KeptRegister) + state->Reg->Rows.capacity() * sizeof(RegisterRow);
    }
  }
  return bytes;
}

}  // namespace penwick
