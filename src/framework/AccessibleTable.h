#pragma once
// A table drawn on a window's surface, told to assistive technologies (a
// screen reader on AT-SPI reads it through Qt's accessibility interfaces):
// the pixels cannot be read back, so the owner of the drawing hands over the
// texts it draws, in rows and columns, each time it draws them. The table's
// shape is fixed when it is attached; only the texts change.

#include <QRect>
#include <QString>
#include <vector>

namespace fw {

class Surface;

struct TableCell {
  QString text;
  QString description;  // what the text alone does not say (empty: nothing)
  bool operator==(const TableCell&) const = default;
};

struct TableShape {
  QString name;                  // of the table as a whole
  std::vector<QString> columns;  // the column headings
  // Pixel edges on the surface: columns.size() + 1 x positions, and rows + 1
  // y positions; the headings stand above the first row edge.
  std::vector<int> columnEdges;
  std::vector<int> rowEdges;
  int Rows() const { return rowEdges.empty() ? 0 : int(rowEdges.size()) - 1; }
  int Columns() const { return int(columns.size()); }
};

using TableCells = std::vector<std::vector<TableCell>>;  // [row][column]

// Attaches a table of `shape` to `surface`, its cells empty. The surface's
// accessible interface then has the table as its last child.
void AttachTable(Surface& surface, TableShape shape);
// The texts now shown, row by row: missing rows and cells count as empty.
// Cells whose text changed are announced as changed.
void SetTableCells(Surface& surface, const TableCells& cells);

// Makes Qt ask the framework for the accessible interface of every surface
// (done by the surfaces themselves).
void InstallSurfaceAccessibility();

}  // namespace fw
