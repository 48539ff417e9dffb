/*
 * Packs registers into byte strings and back, and keeps the steps in a deque whose undone ones sit
 * at its newest end. Undo and Redo move only the count of undone steps and unpack a copy; Record
 * first cuts the undone steps off. Packed registers are compared by content, both to share one
 * copy between neighbouring steps and to work out the changed flags after a save.
 */
#include "History.h"

#include <set>
#include <string_view>
#include <utility>

namespace penwick {

namespace {

// A row packed: a byte of flags, then each text as its length and its bytes
// (a text holds at most 240 bytes, the memo's 60 characters).
void Pack(const RegisterRow& row, std::string& out) {
  // One bit per flag, which Unpack tests by the same values: a deposit row in use and not cleared
  // gives 1 + 2 = 3.
  out += static_cast<char>((row.InUse ? 1 : 0) | (row.IsDeposit ? 2 : 0) | (row.Cleared ? 4 : 0));
  for (std::string_view text :
       {row.Balance.View(), row.Number.View(), row.Date.View(), row.Description.View(),
        row.CheckAmount.View(), row.DepositAmount.View(), row.Memo.View()}) {
    // The length takes one byte, so a text must stay within 255 bytes. Unpack reads it back as
    // unsigned, or lengths from 128 up could turn negative.
    out += static_cast<char>(text.size());
    out += text;
  }
}

// The row packed at `at`, which moves past it.
RegisterRow Unpack(const std::string& packed, std::size_t& at) {
  RegisterRow row;
  const auto flags = static_cast<unsigned char>(packed[at++]);
  row.InUse = flags & 1;
  row.IsDeposit = flags & 2;
  row.Cleared = flags & 4;
  auto text = [&] {
    const auto size = static_cast<unsigned char>(packed[at++]);
    const std::string_view view(packed.data() + at, size);
    at += size;
    return view;
  };
  // Nothing in the bytes tells which text is which, so the order here must be the one in which
  // Pack writes them.
  row.Balance = text();
  row.Number = text();
  row.Date = text();
  row.Description = text();
  row.CheckAmount = text();
  row.DepositAmount = text();
  row.Memo = text();
  return row;
}

std::string PackRows(const Register& reg) {
  // The search starts at the last slot and not at RowCount, so a row beyond the count that is not
  // blank is kept too. A register of blank rows packs to an empty string.
  int last = kRowSlots;
  while (last > 0 && reg.Row(last) == BlankRow()) --last;
  std::string packed;
  for (int i = 1; i <= last; ++i) Pack(reg.Row(i), packed);
  return packed;
}

}  // namespace

History::KeptRegister::KeptRegister(const Register& reg)
    : Rows(PackRows(reg)), RowCount(reg.RowCount()), Open(reg.RegisterOpen()) {}

Register History::KeptRegister::Unpacked() const {
  Register reg;
  std::size_t at = 0;
  // Rows are packed without gaps from row 1, so the loop ends when the bytes run out; the rows
  // after that stay as a new Register has them.
  for (int i = 1; at < Rows.size(); ++i) reg.Row(i) = Unpack(Rows, at);
  reg.SetRowCount(RowCount);
  reg.SetRegisterOpen(Open);
  return reg;
}

void History::Record(std::string name, const DocumentState& before, const DocumentState& after) {
  // With 5 steps of which 2 are undone, the first 3 stay. The count must then return to 0, since
  // the other methods subtract it from the size.
  steps_.resize(steps_.size() - undone_);
  undone_ = 0;
  // Most steps start where the one before them ended: one copy serves both.
  std::shared_ptr<const KeptRegister> from = std::make_shared<const KeptRegister>(before.Reg);
  // `before` was packed anew, so contents are compared, not pointers. The changed flags are held
  // beside the register and may differ although the copy is shared.
  if (!steps_.empty() && *steps_.back().After.Reg == *from) from = steps_.back().After.Reg;
  steps_.push_back(Step{std::move(name),
                        {std::move(from), before.Changed},
                        {std::make_shared<const KeptRegister>(after.Reg), after.Changed}});
  // Each call adds one step, so dropping one is enough to keep the limit.
  if (steps_.size() > kMaxSteps) steps_.pop_front();
}

void History::Clear() {
  steps_.clear();
  undone_ = 0;
}

void History::Saved(const Register& onDisk) {
  const KeptRegister disk(onDisk);
  // Undone steps are marked too, so that a Redo after the save also brings back the right flag.
  for (Step& step : steps_) {
    step.Before.Changed = *step.Before.Reg != disk;
    step.After.Changed = *step.After.Reg != disk;
  }
}

std::string History::UndoName() const {
  // With 5 steps and 2 undone, Undo would take index 2 and Redo index 3.
  return CanUndo() ? steps_[steps_.size() - undone_ - 1].Name : std::string();
}

std::string History::RedoName() const {
  return CanRedo() ? steps_[steps_.size() - undone_].Name : std::string();
}

std::optional<DocumentState> History::Undo() {
  if (!CanUndo()) return std::nullopt;
  // Raising the count first makes the index that of the step being undone: 5 steps with none
  // undone before gives index 4.
  ++undone_;
  return steps_[steps_.size() - undone_].Before.Unpacked();
}

std::optional<DocumentState> History::Redo() {
  if (!CanRedo()) return std::nullopt;
  // The step is picked before the count drops; afterwards the same sum would point one step too
  // far.
  const Step& step = steps_[steps_.size() - undone_];
  --undone_;
  return step.After.Unpacked();
}

std::size_t History::KeptBytes() const {
  // Shared copies are told by their address: insert fails for one already counted. The steps'
  // names are left out of the sum.
  std::set<const KeptRegister*> counted;
  std::size_t bytes = 0;
  for (const Step& step : steps_) {
    for (const KeptState* state : {&step.Before, &step.After}) {
      if (!counted.insert(state->Reg.get()).second) continue;
      bytes += sizeof(KeptRegister) + state->Reg->Rows.capacity();
    }
  }
  return bytes;
}

}  // namespace penwick
