#pragma once
// A table drawn on a window's surface, told to assistive technologies (a
// screen reader on AT-SPI reads it through Qt's accessibility interfaces):
// the pixels cannot be read back, so the owner of the drawing hands over the
// texts of every row, drawn or not, each time it draws, so that a screen
// reader can say "row 14 of 37". The table's columns and the lines it draws
// rows on are fixed when it is attached; the rows come and go with the texts.
// The surface then takes the keyboard focus; when it does, and whenever
// another cell becomes the current one while it has it, the current cell
// takes the screen reader's focus, which reads it (a new row whole).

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
  // Pixel edges on the surface: Columns() + 1 x positions, and Lines() + 1
  // y positions of the lines rows are drawn on; the headings stand above the
  // first line edge.
  std::vector<int> ColumnEdges;
  std::vector<int> LineEdges;
  int Lines() const { return LineEdges.empty() ? 0 : int(LineEdges.size()) - 1; }
  int Columns() const { return int(Headings.size()); }
};

using TableCells = std::vector<std::vector<TableCell>>;  // [row][column]

// A cell of the table by its row and column; Row -1 is no cell.
struct TablePlace {
  int Row = -1;
  int Column = 0;
  bool operator==(const TablePlace&) const = default;
};

// Attaches a table of `shape` to `surface`, without rows, and lets the
// surface take the keyboard focus. The surface's accessible interface then
// has the table as its last child.
void AttachTable(Surface& surface, TableShape shape);
// The texts of every row, `firstShown` the row drawn on the first line (the
// rows before and after it are told as off the screen); missing cells count
// as empty. A cell keeps its object while its row exists. Cells whose text
// changed are announced as changed. `current` is the cell the user works on
// (a cursor's): while the surface has the keyboard focus it has the
// accessible focus, told anew whenever it moves.
void SetTableCells(Surface& surface, const TableCells& rows, int firstShown, TablePlace current);
// As SetTableCells with the texts the table has: another row drawn first
// (a scroll) or another current cell, without handing every row over again.
void ShowTableRows(Surface& surface, int firstShown, TablePlace current);

// Row `row` of the table is the one to read now (a row that a search found):
// its current column's cell takes the accessible focus, which is told, so
// that a screen reader reads the row. -1 gives the focus back to no cell.
void FocusTableRow(Surface& surface, int row);

// Makes Qt ask the framework for the accessible interface of every surface
// (done by the surfaces themselves).
void InstallSurfaceAccessibility();

}  // namespace fw
