/*
 * Presents a table that a Surface draws by itself to assistive technologies as a table of cells.
 * TableAccess holds the shared state: the texts, the first row shown, the current and the focused
 * place, and the ids of the registered interfaces. The table and cell interfaces keep a reference
 * to it and read it on each call. AttachTable has to come first; the functions that set cells,
 * scroll or move the focus do nothing on a surface without a table. Places are given as row and
 * column, with the headings as row -1.
 */
#include "AccessibleTable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>
#include <algorithm>

#include "AccessibleLeaf.h"
#include "Surface.h"
#include "TableAccess.h"

namespace fw {

namespace {

// Moves a rectangle from the surface's coordinates to the screen's, which accessible rectangles
// are given in.
QRect OnScreen(const Surface& surface, QRect local) {
  return {surface.mapToGlobal(local.topLeft()), local.size()};
}

// A screen reader's "focus this" on the table or on a cell gives the
// surface the keyboard focus.
class FocusAction : public QAccessibleActionInterface {
 public:
  explicit FocusAction(TableAccess& access) : access_(access) {}
  QStringList actionNames() const override { return {setFocusAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& name) override {
    if (name != setFocusAction()) return;
    // The window is activated first, since a widget gets the keyboard focus only in the active
    // window. The surface takes the focus as a whole: the cell the action was called on is not
    // passed on, and Current is not touched here.
    access_.Owner.activateWindow();
    access_.Owner.setFocus(Qt::OtherFocusReason);
  }

 private:
  TableAccess& access_;
};

// The table as a whole, made and deleted by its TableAccess, which is why it can call itself valid
// at all times. No QObject stands behind the drawing, so parent() leads back to the surface's own
// interface.
class TableInterface : public QAccessibleInterface,
                       public QAccessibleTableInterface,
                       public FocusAction {
 public:
  explicit TableInterface(TableAccess& access) : FocusAction(access), access_(access) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return access_.Owner.window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&access_.Owner);
  }
  // The headings count as one more row of children, ahead of the data rows: 3 columns and 5 rows
  // give (5 + 1) * 3 = 18. rowCount() leaves them out.
  int childCount() const override { return (rowCount() + 1) * columnCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // With 3 columns, index 1 gives row 1 / 3 - 1 = -1, a heading, and index 7 gives row 7 / 3 - 1
    // = 1, column 1. The range check also guards the division: without columns childCount() is 0
    // and no index gets here.
    return access_.Cell(index / columnCount() - 1, index % columnCount());
  }
  int indexOfChild(const QAccessibleInterface* child) const override;
  // Only the rows drawn on the lines can be under a point.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int column = 0; column < columnCount(); ++column) {
      if (access_.Bounds(-1, column).contains(x, y)) return access_.Cell(-1, column);
      for (int line = 0; line < access_.Shape.Lines(); ++line) {
        // Lines past the last row are blank: with 3 rows, FirstShown 1 and 5 lines, the first two
        // lines hold rows 1 and 2 and the others match nothing.
        const int row = access_.FirstShown + line;
        if (row >= 0 && row < rowCount() && access_.Bounds(row, column).contains(x, y))
          return access_.Cell(row, column);
      }
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const TablePlace& focused = access_.Focused;
    // A negative Row in Focused means that no cell has the focus.
    return focused.Row >= 0 ? access_.Cell(focused.Row, focused.Column) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? access_.Shape.Name : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const TableShape& shape = access_.Shape;
    // Edges are the borders, one more than there are columns or lines. QRect's two-point form
    // includes its last pixel, hence the - 1: column edges 0, 40 and 100 cover x from 0 to 99.
    if (shape.ColumnEdges.empty() || shape.LineEdges.empty()) return {};
    return OnScreen(access_.Owner,
                    QRect(QPoint(shape.ColumnEdges.front(), 0),
                          QPoint(shape.ColumnEdges.back() - 1, shape.LineEdges.back() - 1)));
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State state = access_.State();
    state.focusable = true;
    return state;
  }
  // Qt turns the returned pointer straight back into the type asked for. With several base classes
  // their addresses differ, so each case has to cast to that exact base first.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // QAccessibleTableInterface: nothing in it can be selected.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Takes data rows only. Row -1, which Cell reads as a heading, is turned away, and so is a row
  // past the end, for which Cell would register a new interface.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return access_.Cell(row, column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    return column >= 0 && column < columnCount() ? access_.Shape.Headings[std::size_t(column)]
                                                 : QString();
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return access_.Shape.Columns(); }
  int rowCount() const override { return access_.Rows(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  TableAccess& access_;
};

// A cell by its row and column (a heading: row -1).
class CellInterface : public AccessibleLeaf,
                      public QAccessibleTableCellInterface,
                      public FocusAction {
 public:
  CellInterface(TableAccess& access, int row, int column)
      : FocusAction(access), access_(access), row_(row), column_(column) {}

  // A cell whose row went is gone, until its interface is dropped.
  bool isValid() const override { return row_ < access_.Rows(); }
  QWindow* window() const override { return access_.Owner.window()->windowHandle(); }
  QAccessibleInterface* parent() const override { return access_.Table(); }
  QString text(QAccessible::Text t) const override {
    if (row_ < 0) return t == QAccessible::Name ? access_.Shape.Headings[std::size_t(column_)] : "";
    // An interface can outlive its row for a moment, because Set replaces the cells before it
    // deletes the interfaces of rows that went. The test keeps the index below within Cells.
    if (!isValid()) return {};
    const TableCell& cell = access_.Cells[std::size_t(row_)][std::size_t(column_)];
    if (t == QAccessible::Name) return cell.Text;
    if (t == QAccessible::Description) return cell.Description;
    return {};
  }
  QRect rect() const override { return isValid() ? access_.Bounds(row_, column_) : QRect(); }
  QAccessible::Role role() const override {
    return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  QAccessible::State state() const override {
    QAccessible::State state = access_.State();
    // A heading takes no focus and is not offscreen, as it stays at the top however far the rows
    // are scrolled. A data cell can be focused and offscreen at once, since scrolling alone leaves
    // Focused as it is.
    state.focusable = row_ >= 0;
    state.focused = state.focusable && access_.Focused == TablePlace{row_, column_};
    state.offscreen = row_ >= 0 && !access_.Shown(row_);
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // A heading offers no cell interface, so nobody gets its row index of -1 that way.
    if (type == QAccessible::TableCellInterface && row_ >= 0)
      return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    return {access_.Cell(-1, column_)};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return access_.Table(); }

 private:
  TableAccess& access_;
  int row_, column_;
};

// The inverse of child(): row 1, column 1 of a table with 3 columns gives (1 + 1) * 3 + 1 = 7. The
// parent test turns away cells of another surface's table. Defined down here because it needs the
// complete CellInterface.
int TableInterface::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const CellInterface*>(child);
  if (!cell || cell->parent() != this || !cell->isValid()) return -1;
  // The headings first, then the cells row by row.
  const int row =
      cell->role() == QAccessible::ColumnHeader ? -1 : const_cast<CellInterface*>(cell)->rowIndex();
  return (row + 1) * columnCount() + const_cast<CellInterface*>(cell)->columnIndex();
}

// The surface itself: its child widgets, then the table drawn on it.
class SurfaceInterface : public QAccessibleWidget {
 public:
  explicit SurfaceInterface(Surface* surface) : QAccessibleWidget(surface, QAccessible::Client) {}

  // The table comes after the child widgets, so these keep the indexes Qt gives them: with 2
  // widgets, the table is child 2.
  int childCount() const override {
    return QAccessibleWidget::childCount() + (DrawnTable() ? 1 : 0);
  }
  QAccessibleInterface* child(int index) const override {
    if (QAccessibleInterface* t = DrawnTable(); t && index == QAccessibleWidget::childCount())
      return t;
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (QAccessibleInterface* t = DrawnTable(); t && child == t)
      return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }

 private:
  QAccessibleInterface* DrawnTable() const {
    // Not a surface any more while its widget is being destroyed.
    const auto* surface = dynamic_cast<const Surface*>(widget());
    const TableAccess* access = surface ? surface->Table() : nullptr;
    return access ? access->Table() : nullptr;
  }
};

QAccessibleInterface* SurfaceFactory(const QString&, QObject* object) {
  if (auto* surface = dynamic_cast<Surface*>(object)) return new SurfaceInterface(surface);
  return nullptr;
}

}  // namespace

void InstallSurfaceAccessibility() {
  static const bool kInstalled = [] {
    QAccessible::installFactory(&SurfaceFactory);
    return true;
  }();
  (void)kInstalled;
}

// The table and its headings are registered at once, as they last as long as this object; data
// cells wait until Cell is first asked for them. Qt's cache owns the registered interfaces, and
// the ids kept here are the means to find and delete them. The body reads Shape, as the parameter
// has been moved from.
TableAccess::TableAccess(Surface& s, TableShape tableShape)
    : Owner(s), Shape(std::move(tableShape)) {
  tableId_ = QAccessible::registerAccessibleInterface(new TableInterface(*this));
  for (int column = 0; column < Shape.Columns(); ++column)
    headingIds_.push_back(
        QAccessible::registerAccessibleInterface(new CellInterface(*this, -1, column)));
}

// The interfaces refer to this object, so they are all deleted with it. The table goes last, since
// the cells' parent() and table() lead to it.
TableAccess::~TableAccess() {
  for (const auto& [place, id] : cellIds_) QAccessible::deleteAccessibleInterface(id);
  for (QAccessible::Id id : headingIds_) QAccessible::deleteAccessibleInterface(id);
  QAccessible::deleteAccessibleInterface(tableId_);
}

// Gives one lasting interface for each place, so that pointers to the same cell compare equal
// between calls. Though const, it adds to cellIds_ when a data cell is first asked for. The row is
// not checked against Rows(), and the caller must give a column within the shape.
QAccessibleInterface* TableAccess::Cell(int row, int column) const {
  if (row < 0) return QAccessible::accessibleInterface(headingIds_[std::size_t(column)]);
  const std::pair place(row, column);
  auto it = cellIds_.find(place);
  if (it == cellIds_.end()) {
    // The new interface needs a non-const reference, because its focus action acts on the surface.
    auto& self = const_cast<TableAccess&>(*this);
    it =
        cellIds_
            .emplace(place,
                     QAccessible::registerAccessibleInterface(new CellInterface(self, row, column)))
            .first;
  }
  return QAccessible::accessibleInterface(it->second);
}

// With FirstShown 4 and 10 lines, rows 4 to 13 are shown. Whether such a row exists is not asked
// here.
bool TableAccess::Shown(int row) const {
  return row >= FirstShown && row < FirstShown + Shape.Lines();
}

QRect TableAccess::Bounds(int row, int column) const {
  if (row >= 0 && !Shown(row)) return {};
  const int line = row - FirstShown;
  const int top = row < 0 ? 0 : Shape.LineEdges[std::size_t(line)];
  const int bottom = Shape.LineEdges[std::size_t(row < 0 ? 0 : line + 1)];
  const QRect local(QPoint(Shape.ColumnEdges[std::size_t(column)], top),
                    QPoint(Shape.ColumnEdges[std::size_t(column) + 1] - 1, bottom - 1));
  return OnScreen(Owner, local);
}

QAccessible::State TableAccess::State() const {
  QAccessible::State state;
  state.readOnly = true;
  state.invisible = !Owner.isVisible();
  return state;
}

// Records the focused cell and tells it to the screen reader. A place outside the table clears the
// focus and tells nothing.
void TableAccess::Focus(TablePlace place) {
  const bool there =
      place.Row >= 0 && place.Row < Rows() && place.Column >= 0 && place.Column < Shape.Columns();
  Focused = there ? place : TablePlace{};
  if (!there) return;
  // Cell makes the interface if nobody has asked for it yet, so the event has an object to name.
  QAccessibleEvent event(Cell(Focused.Row, Focused.Column), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

// Takes over new rows and tells only what differs from the old ones. The cells and FirstShown are
// replaced before the first event, so a reader that asks back while handling one gets the new
// values, and the interfaces of rows that went are deleted before that too.
void TableAccess::Set(const TableCells& rows, int firstShown, TablePlace current) {
  const TableCells oldCells = std::move(Cells);
  // Each row gets the shape's number of columns: a short row is filled up with empty cells and
  // surplus cells are dropped, so the other methods may index by column without looking at the
  // row's length.
  Cells.assign(rows.size(), std::vector<TableCell>(std::size_t(Shape.Columns())));
  for (std::size_t row = 0; row < rows.size(); ++row)
    for (std::size_t column = 0; column < Cells[row].size() && column < rows[row].size(); ++column)
      Cells[row][column] = rows[row][column];
  FirstShown = firstShown;
  // The cells of rows that went go; those that stay are told of new texts.
  for (auto it = cellIds_.begin(); it != cellIds_.end();) {
    if (it->first.first < Rows()) {
      ++it;
      continue;
    }
    QAccessible::deleteAccessibleInterface(it->second);
    it = cellIds_.erase(it);
  }
  // A focus left on a row that went would make focusChild() register a new interface for a row
  // that does not exist.
  if (Focused.Row >= Rows()) Focused = {};
  int firstRow = -1, lastRow = -1;
  for (int row = 0; row < Rows(); ++row) {
    const bool stayed = row < int(oldCells.size());
    for (int column = 0; column < Shape.Columns(); ++column) {
      const TableCell& cell = Cells[std::size_t(row)][std::size_t(column)];
      const TableCell* was = stayed ? &oldCells[std::size_t(row)][std::size_t(column)] : nullptr;
      if (was && *was == cell) continue;
      if (firstRow < 0) firstRow = row;
      lastRow = row;
      const auto id = cellIds_.find({row, column});
      // A new row, or a cell that nobody has asked for, has no interface to send an event from; it
      // counts only towards the range told below.
      if (!was || id == cellIds_.end()) continue;
      if (was->Text != cell.Text) {
        QAccessibleEvent event(QAccessible::accessibleInterface(id->second),
                               QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
      }
      if (was->Description != cell.Description) {
        QAccessibleEvent event(QAccessible::accessibleInterface(id->second),
                               QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
      }
    }
  }
  // One event covers everything from the first changed row to the last: changes in rows 2 and 5
  // are told as rows 2 to 5, in all columns. When no cell differs, firstRow is still -1 and no
  // such event is sent.
  if (firstRow >= 0) {
    QAccessibleTableModelChangeEvent event(Table(), QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(firstRow);
    event.setLastRow(lastRow);
    event.setFirstColumn(0);
    event.setLastColumn(Shape.Columns() - 1);
    QAccessible::updateAccessibility(&event);
  }
  // Done last, so that a cell which becomes current is read with its new text.
  Show(firstShown, current);
}

void TableAccess::Show(int firstShown, TablePlace current) {
  FirstShown = firstShown;
  // Another current cell while the table has the keyboard focus: the focus
  // goes to it, and the screen reader reads it.
  // Told only while the window is active: behind a dialog the cell takes it
  // quietly, and is told when the focus comes back.
  const bool moved = current != Current;
  // Overwritten only after the comparison with the old place. A scroll that keeps the current cell
  // therefore neither moves the focus nor makes the reader speak.
  Current = current;
  // hasFocus() holds only in the active window, while focusWidget() still names the surface when
  // its window is inactive; that is the quiet case. When another widget of the window has the
  // focus, Focused stays as it was.
  if (moved && Owner.hasFocus())
    Focus(Current);
  else if (moved && Owner.window()->focusWidget() == &Owner)
    Focused = Current.Row < Rows() ? Current : TablePlace{};
}

// StrongFocus lets the surface take the keyboard focus by Tab and by click, without which Show
// would have no focus to follow. Attaching again replaces the earlier table with its cells and
// interfaces.
void AttachTable(Surface& surface, TableShape shape) {
  surface.table_ = std::make_unique<TableAccess>(surface, std::move(shape));
  surface.setFocusPolicy(Qt::StrongFocus);
}

void SetTableCells(Surface& surface, const TableCells& rows, int firstShown, TablePlace current) {
  if (surface.table_) surface.table_->Set(rows, firstShown, current);
}

void ShowTableRows(Surface& surface, int firstShown, TablePlace current) {
  if (surface.table_) surface.table_->Show(firstShown, current);
}

// Moves the accessible focus to `row` in the current column. Current itself stays, so the next
// Show still compares with the place it had before.
void FocusTableRow(Surface& surface, int row) {
  if (surface.table_) surface.table_->Focus({row, surface.table_->Current.Column});
}

}  // namespace fw
