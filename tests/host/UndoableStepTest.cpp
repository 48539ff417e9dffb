/*
 * Checks that Keep records a step only if the register differs from when the step was built,
 * whatever the changed flag did, and that Undo then hands back the state from before the edit.
 */
#include "host/UndoableStep.h"

#include <gtest/gtest.h>

#include "host/StandInHost.h"

namespace penwick {
namespace {

TEST(UndoableStep, IsRecordedOnlyWhenTheRegisterChanged) {
  fixtures::StandInHost host{CivilDate{2026, 3, 9}};
  Document& doc = host.HeldDocument;
  {
    UndoableStep step(host, "Edit Check");
    doc.SetChanged(true);  // a command may set the flag and change nothing
    EXPECT_FALSE(step.Keep());
  }
  EXPECT_FALSE(doc.UndoHistory().CanUndo());

  UndoableStep step(host, "Add Check");
  doc.Reg().SetRowCount(1);
  EXPECT_TRUE(step.Keep());
  EXPECT_EQ(doc.UndoHistory().UndoName(), "Add Check");
  const std::optional<DocumentState> before = doc.UndoHistory().Undo();
  ASSERT_TRUE(before);
  EXPECT_EQ(before->Reg.RowCount(), 0);
  // The first step left the flag on.
  EXPECT_TRUE(before->Changed);
}

}  // namespace
}  // namespace penwick
