#include "document/History.h"

#include <gtest/gtest.h>

#include <string>

namespace penwick {
namespace {

// A state told apart by its row count.
DocumentState state(int rows, bool changed) {
  DocumentState s;
  s.Reg.SetRowCount(rows);
  s.Changed = changed;
  return s;
}

TEST(History, UndoAndRedoWalkTheStepsWithTheirChangedFlags) {
  History history;
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Undo());
  history.Record("Add Check", state(1, false), state(2, true));
  history.Record("Delete Check", state(2, true), state(1, true));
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
  history.Record("one", state(1, false), state(2, true));
  history.Record("two", state(2, true), state(3, true));
  history.Undo();
  history.Record("three", state(2, true), state(4, true));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Steps(), 2u);
  EXPECT_EQ(history.Undo()->Reg.RowCount(), 2);
  EXPECT_EQ(history.Undo()->Reg.RowCount(), 1);
}

TEST(History, KeepsTheNewestStepsAndClearForgetsAll) {
  History history;
  for (int i = 0; i < int(History::kMaxSteps) + 5; ++i)
    history.Record(std::to_string(i), state(i, true), state(i + 1, true));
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

}  // namespace
}  // namespace penwick
