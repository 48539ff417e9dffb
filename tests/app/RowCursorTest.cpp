// Where the keys move the row cursor, and how far the table scrolls to keep
// it in view: within the rows in use and the scroll range, never further
// than needed.
#include <gtest/gtest.h>

#include "app/RegisterTable.h"

namespace penwick::table {
namespace {

TEST(RowCursor, KeysMoveAmongTheRowsInUse) {
  struct Case {
    int Row;
    int RowCount;
    CursorMove Move;
    int Moved;
  };
  const Case cases[] = {
      {1, 12, CursorMove::Up, 1},        {1, 12, CursorMove::Down, 2},
      {12, 12, CursorMove::Down, 12},    {3, 12, CursorMove::PageUp, 1},
      {7, 12, CursorMove::PageUp, 2},    {7, 12, CursorMove::PageDown, 12},
      {8, 12, CursorMove::PageDown, 12}, {5, 12, CursorMove::Last, 12},
      {5, 12, CursorMove::First, 1},     {199, 199, CursorMove::Down, 199},
      {1, 1, CursorMove::PageDown, 1},   {1, 1, CursorMove::Last, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Row << " of " << c.RowCount << " move " << int(c.Move));
    EXPECT_EQ(MovedRow(c.Row, c.RowCount, c.Move), c.Moved);
  }
}

TEST(RowCursor, TheTableScrollsJustEnoughToShowTheRow) {
  struct Case {
    int Top;
    int Row;
    int Shown;
  };
  const Case cases[] = {
      {1, 1, 1},    {1, 6, 1},     {1, 7, 2},   {10, 9, 9},      {10, 15, 10},
      {10, 16, 11}, {1, 199, 194}, {195, 1, 1}, {195, 199, 195},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "top " << c.Top << " row " << c.Row);
    EXPECT_EQ(TopShowing(c.Top, c.Row), c.Shown);
  }
}

TEST(RowCursor, AClickFindsTheLineBetweenItsRules) {
  EXPECT_EQ(LineAt(RuleY(0)), -1);
  EXPECT_EQ(LineAt(RuleY(0) + 1), 0);
  EXPECT_EQ(LineAt(RuleY(1) - 1), 0);
  EXPECT_EQ(LineAt(RuleY(1) + 1), 1);
  EXPECT_EQ(LineAt(RuleY(5) + 15), 5);
  EXPECT_EQ(LineAt(RuleY(6)), -1);
  EXPECT_EQ(LineAt(kHeadingY), -1);
}

}  // namespace
}  // namespace penwick::table
