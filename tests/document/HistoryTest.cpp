#include "document/History.h"

#include <gtest/gtest.h>

#include <string>

namespace penwick {
namespace {

// A state told apart by its row count.
DocumentState State(int rows, bool changed) {
  DocumentState s;
  s.Reg.SetRowCount(rows);
  s.Changed = changed;
  return s;
}

TEST(History, UndoAndRedoWalkTheStepsWithTheirChangedFlags) {
  History history;
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Undo());
  history.Record("Add Check", State(1, false), State(2, true));
  history.Record("Delete Check", State(2, true), State(1, true));
  EXPECT_EQ(history.UndoName(), "Delete Check");
  EXPECT_EQ(history.RedoName(), "");

  std::optional<DocumentState> back = history.Undo();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Reg.RowCount(), 2);
  EXPECT_TRUE(back->Changed);
  back = history.Undo();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Reg.RowCount(), 1);
  EXPECT_FALSE(back->Changed);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.RedoName(), "Add Check");

  std::optional<DocumentState> forward = history.Redo();
  ASSERT_TRUE(forward);
  EXPECT_EQ(forward->Reg.RowCount(), 2);
  EXPECT_TRUE(forward->Changed);
  EXPECT_EQ(history.UndoName(), "Add Check");
  EXPECT_EQ(history.RedoName(), "Delete Check");
}

TEST(History, ANewStepForgetsWhatCouldBeRedone) {
  History history;
  history.Record("one", State(1, false), State(2, true));
  history.Record("two", State(2, true), State(3, true));
  ASSERT_TRUE(history.Undo());
  history.Record("three", State(2, true), State(4, true));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Steps(), 2u);
  EXPECT_EQ(history.Undo()->Reg.RowCount(), 2);
  EXPECT_EQ(history.Undo()->Reg.RowCount(), 1);
}

TEST(History, KeepsTheNewestStepsAndClearForgetsAll) {
  History history;
  for (int i = 0; i < int(History::kMaxSteps) + 5; ++i)
    history.Record(std::to_string(i), State(i, true), State(i + 1, true));
  EXPECT_EQ(history.Steps(), History::kMaxSteps);
  int undone = 0;
  int oldest = -1;
  while (std::optional<DocumentState> back = history.Undo()) {
    oldest = back->Reg.RowCount();
    ++undone;
  }
  EXPECT_EQ(undone, int(History::kMaxSteps));
  EXPECT_EQ(oldest, 5);
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

// A register of `rows` rows in use, every field of each row set, row
// `rows` told apart by `mark`.
Register RowsOf(int rows, const char* mark) {
  Register reg;
  for (int i = 1; i <= rows; ++i) {
    RegisterRow row;
    row.InUse = true;
    row.IsDeposit = i % 2 == 0;
    row.Cleared = i % 3 == 0;
    row.Number = i == rows ? mark : "101";
    const std::string n = std::to_string(i);
    row.Date = std::string("07/0").append(n).append("/91");
    row.Description = std::string("Café Ünter ").append(n);
    row.CheckAmount = "12.50";
    row.DepositAmount = "7.00";
    row.Balance = std::string("-").append(n).append(".00");
    reg.AppendRow(row);
  }
  reg.SetRegisterOpen(true);
  return reg;
}

TEST(History, GivesBackExactlyTheRegistersItKeptAndSharesTheStatesStepsHaveInCommon) {
  const Register a = RowsOf(3, "a"), b = RowsOf(3, "b"), c = RowsOf(3, "c"), d = RowsOf(3, "d");
  // A row beyond the count, as a damaged file may leave, is kept too.
  Register e = RowsOf(3, "e");
  e.Row(7).Description = "stray";
  // A memo of its full 60 characters, each of four bytes, comes back whole.
  std::string memo;
  for (int i = 0; i < 60; ++i) memo += "\xF0\x9F\x98\x80";
  e.Row(2).Memo = memo;
  e.Row(3).Memo = "December rent";

  History history;
  history.Record("one", {a, false}, {b, true});
  const std::size_t one = history.KeptBytes();
  // Starts where "one" ended: only its state after is new.
  history.Record("two", {b, true}, {c, true});
  const std::size_t two = history.KeptBytes();
  // Starts elsewhere: both states are new.
  history.Record("three", {d, true}, {e, true});
  EXPECT_GT(one, 0u);
  EXPECT_EQ(two, one + one / 2);
  EXPECT_GT(history.KeptBytes(), two + one);

  EXPECT_TRUE(history.Undo()->Reg == d);
  EXPECT_TRUE(history.Undo()->Reg == b);
  EXPECT_TRUE(history.Undo()->Reg == a);
  EXPECT_TRUE(history.Redo()->Reg == b);
  EXPECT_TRUE(history.Redo()->Reg == c);
  EXPECT_TRUE(history.Redo()->Reg == e);
}

// Undo gives the changed flag it had before the step, Redo the one after,
// until a save: from then on a state is changed exactly when it is not what
// the file holds.
TEST(History, AfterASaveAStateIsChangedWhenItDiffersFromTheFile) {
  const Register opened = RowsOf(1, "o"), added = RowsOf(2, "c"), more = RowsOf(3, "d");
  History history;
  history.Record("Add Check", {opened, false}, {added, true});
  history.Record("Add Check", {added, true}, {more, true});
  // Saved between the two, once "more" was undone.
  history.Saved(added);
  EXPECT_FALSE(history.Undo()->Changed);  // back at what the file holds
  EXPECT_TRUE(history.Undo()->Changed);   // the opened register is no longer the file
  EXPECT_FALSE(history.Redo()->Changed);
  EXPECT_TRUE(history.Redo()->Changed);
}

}  // namespace
}  // namespace penwick
