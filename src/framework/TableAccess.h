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
// attached; a cell's when it is first asked for, kept under the key of the
// thing its row shows and its column, and dropped once that thing is no
// longer shown. All are registered with Qt's accessibility cache, so that an
// assistive technology keeps the same objects while their texts change.
class TableAccess {
 public:
  TableAccess(Surface& surface, TableShape shape);
  ~TableAccess();
  TableAccess(const TableAccess&) = delete;
  TableAccess& operator=(const TableAccess&) = delete;

  Surface& Owner;
  const TableShape Shape;
  TableCells Cells;       // Shape.Rows() by Shape.Columns()
  std::vector<int> Keys;  // what each row shows
  int FocusedLine = -1;   // whose first cell has the accessible focus; -1: none
  int CurrentLine = 0;    // the line that takes it with the keyboard focus

  QAccessibleInterface* Table() const { return QAccessible::accessibleInterface(tableId_); }
  // `row` -1: the heading of `column`.
  QAccessibleInterface* Cell(int row, int column) const;
  // The row that shows `key` now, -1 when none does.
  int RowOf(int key) const;
  QRect Bounds(int row, int column) const;  // on the screen
  // Of the table and of each cell: read-only, and invisible with the surface.
  QAccessible::State State() const;
  void Set(const TableCells& shown, int firstKey, int currentLine);
  // The first cell of `line` takes the accessible focus, which is told; -1
  // (or a line past the last) gives it to none.
  void Focus(int line);

 private:
  QAccessible::Id tableId_ = 0;
  std::vector<QAccessible::Id> headingIds_;
  mutable std::map<std::pair<int, int>, QAccessible::Id> cellIds_;  // by key and column
};

}  // namespace fw
