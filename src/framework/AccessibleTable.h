#pragma once
// A table drawn on a window's surface, told to assistive technologies (a
// screen reader on AT-SPI reads it through Qt's accessibility interfaces):
// the pixels cannot be read back, so the owner of the drawing hands over the
// texts it draws, in rows and columns, each time it draws them. The table's
// shape is fixed when it is attached; only the texts change, and what each
// row shows. The surface then takes the keyboard focus; when it does, and
// whenever another row comes to the top or another line becomes the current
// one while it has it, the first cell of the current line (the top one unless
// the owner names another) takes the screen reader's focus, which reads it.

#include <QRect>
#include <QString>
#include <vector>

namespace fw {

class Surface;

struct TableCell {
  QString Text;
  QString Description;  // what the text alone does not say (empty: nothing)
  QString ToolTip;      // shown while the pointer rests on the cell (empty: none)
  bool operator==(const TableCell&) const = default;
};

struct TableShape {
  QString Name;                   // of the table as a whole
  std::vector<QString> Headings;  // one a column
  // Pixel edges on the surface: Columns() + 1 x positions, and Rows() + 1
  // y positions; the headings stand above the first row edge.
  std::vector<int> ColumnEdges;
  std::vector<int> RowEdges;
  int Rows() const { return RowEdges.empty() ? 0 : int(RowEdges.size()) - 1; }
  int Columns() const { return int(Headings.size()); }
};

using TableCells = std::vector<std::vector<TableCell>>;  // [row][column]

// Attaches a table of `shape` to `surface`, its cells empty, and lets the
// surface take the keyboard focus. The surface's accessible interface then
// has the table as its last child.
void AttachTable(Surface& surface, TableShape shape);
// The texts now shown, row by row: missing rows and cells count as empty.
// Row r shows the thing numbered `firstKey` + r (a register row, say): a
// thing keeps its cell objects while it is shown, at whichever row, and one
// scrolled into view gets new ones, as an item view's rows do. Cells whose
// text changed are announced as changed.
// `currentLine` is the line the user works on (a cursor's): while the surface
// has the keyboard focus, its first cell has the accessible focus, told anew
// whenever the line or the row at the top changes.
void SetTableCells(Surface& surface, const TableCells& cells, int firstKey = 0,
                   int currentLine = 0);

// Line `line` of the table is the one to read now (a line that a search
// found): its first cell takes the accessible focus, which is told, so that
// a screen reader reads the line. -1 gives the focus back to no line.
void FocusTableLine(Surface& surface, int line);

// Makes Qt ask the framework for the accessible interface of every surface
// (done by the surfaces themselves).
void InstallSurfaceAccessibility();

}  // namespace fw
