#pragma once
// Inside the framework: the accessible interfaces of a table attached to a
// surface (AccessibleTable.h), and the texts they give.

#include <QAccessible>
#include <map>
#include <utility>
#include <vector>

#include "AccessibleTable.h"

namespace fw {

// The table's interface and its headings' are made once, when it is
// attached; a cell's when it is first asked for, kept under its row and
// column, and dropped once the row is gone. All are registered with Qt's
// accessibility cache, so that an assistive technology keeps the same
// objects while their texts change.
class TableAccess {
 public:
  TableAccess(Surface& surface, TableShape shape);
  ~TableAccess();
  TableAccess(const TableAccess&) = delete;
  TableAccess& operator=(const TableAccess&) = delete;

  Surface& Owner;
  const TableShape Shape;
  TableCells Cells;    // every row, each Shape.Columns() cells
  int FirstShown = 0;  // the row on the first line
  TablePlace Focused;  // the cell with the accessible focus; Row -1: none
  TablePlace Current;  // the cell that takes it with the keyboard focus

  int Rows() const { return int(Cells.size()); }
  QAccessibleInterface* Table() const { return QAccessible::accessibleInterface(tableId_); }
  // `row` -1: the heading of `column`.
  QAccessibleInterface* Cell(int row, int column) const;
  // Whether `row` is drawn on one of the lines.
  bool Shown(int row) const;
  QRect Bounds(int row, int column) const;  // on the screen; empty off the lines
  // Of the table and of each cell: read-only, and invisible with the surface.
  QAccessible::State State() const;
  void Set(const TableCells& rows, int firstShown, TablePlace current);
  // The rows as they are, another first row drawn or another current cell.
  void Show(int firstShown, TablePlace current);
  // `place` takes the accessible focus, which is told; a row that is not
  // there gives it to none.
  void Focus(TablePlace place);

 private:
  QAccessible::Id tableId_ = 0;
  std::vector<QAccessible::Id> headingIds_;
  mutable std::map<std::pair<int, int>, QAccessible::Id> cellIds_;  // by row and column
};

}  // namespace fw
