#pragma once
// Inside the framework: the accessible interfaces of a table attached to a
// surface (AccessibleTable.h), and the texts they give.

#include <QAccessible>

#include "AccessibleTable.h"

namespace fw {

// The table's interfaces are made once, when it is attached, and registered
// with Qt's accessibility cache under fixed ids, so that an assistive
// technology keeps the same cell objects while their texts change.
class TableAccess {
 public:
  TableAccess(Surface& surface, TableShape shape);
  ~TableAccess();

  Surface& Owner;
  const TableShape Shape;
  TableCells Cells;      // Shape.Rows() by Shape.Columns()
  int FocusedLine = -1;  // whose first cell has the accessible focus; -1: none

  QAccessibleInterface* Table() const { return QAccessible::accessibleInterface(tableId_); }
  // `row` -1: the heading of `column`.
  QAccessibleInterface* Cell(int row, int column) const;
  QRect Bounds(int row, int column) const;  // on the screen
  // Of the table and of each cell: read-only, and invisible with the surface.
  QAccessible::State State() const;
  void Set(const TableCells& shown);

 private:
  QAccessible::Id tableId_ = 0;
  std::vector<QAccessible::Id> cellIds_;  // the headings first, then the rows
};

}  // namespace fw
