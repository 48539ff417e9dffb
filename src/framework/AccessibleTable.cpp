#include "AccessibleTable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>

#include "AccessibleLeaf.h"
#include "Surface.h"
#include "TableAccess.h"

namespace fw {

namespace {

QRect onScreen(const Surface& surface, QRect local) {
  return {surface.mapToGlobal(local.topLeft()), local.size()};
}

class TableInterface : public QAccessibleInterface, public QAccessibleTableInterface {
 public:
  explicit TableInterface(TableAccess& access) : access_(access) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return access_.Owner.window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&access_.Owner);
  }
  int childCount() const override { return (rowCount() + 1) * columnCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return access_.Cell(index / columnCount() - 1, index % columnCount());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return access_.FocusedLine >= 0 ? access_.Cell(access_.FocusedLine, 0) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? access_.Shape.Name : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const TableShape& shape = access_.Shape;
    if (shape.ColumnEdges.empty() || shape.RowEdges.empty()) return {};
    return onScreen(access_.Owner,
                    QRect(QPoint(shape.ColumnEdges.front(), 0),
                          QPoint(shape.ColumnEdges.back() - 1, shape.RowEdges.back() - 1)));
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override { return access_.State(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
  }

  // QAccessibleTableInterface: nothing in it can be selected.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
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
  int rowCount() const override { return access_.Shape.Rows(); }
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

class CellInterface : public AccessibleLeaf, public QAccessibleTableCellInterface {
 public:
  CellInterface(TableAccess& access, int row, int column)
      : access_(access), row_(row), column_(column) {}

  bool isValid() const override { return true; }
  QWindow* window() const override { return access_.Owner.window()->windowHandle(); }
  QAccessibleInterface* parent() const override { return access_.Table(); }
  QString text(QAccessible::Text t) const override {
    if (row_ < 0) return t == QAccessible::Name ? access_.Shape.Headings[std::size_t(column_)] : "";
    const TableCell& cell = access_.Cells[std::size_t(row_)][std::size_t(column_)];
    if (t == QAccessible::Name) return cell.Text;
    if (t == QAccessible::Description) return cell.Description;
    return {};
  }
  QRect rect() const override { return access_.Bounds(row_, column_); }
  QAccessible::Role role() const override {
    return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  QAccessible::State state() const override {
    QAccessible::State state = access_.State();
    state.focusable = row_ >= 0 && column_ == 0;
    state.focused = state.focusable && row_ == access_.FocusedLine;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface && row_ >= 0
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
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

// The surface itself: its child widgets, then the table drawn on it.
class SurfaceInterface : public QAccessibleWidget {
 public:
  explicit SurfaceInterface(Surface* surface) : QAccessibleWidget(surface, QAccessible::Client) {}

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

QAccessibleInterface* surfaceFactory(const QString&, QObject* object) {
  if (auto* surface = dynamic_cast<Surface*>(object)) return new SurfaceInterface(surface);
  return nullptr;
}

}  // namespace

void InstallSurfaceAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&surfaceFactory);
    return true;
  }();
  (void)installed;
}

TableAccess::TableAccess(Surface& s, TableShape tableShape)
    : Owner(s), Shape(std::move(tableShape)) {
  Cells.assign(std::size_t(Shape.Rows()), std::vector<TableCell>(std::size_t(Shape.Columns())));
  tableId_ = QAccessible::registerAccessibleInterface(new TableInterface(*this));
  for (int row = -1; row < Shape.Rows(); ++row)
    for (int column = 0; column < Shape.Columns(); ++column)
      cellIds_.push_back(
          QAccessible::registerAccessibleInterface(new CellInterface(*this, row, column)));
}

TableAccess::~TableAccess() {
  for (QAccessible::Id id : cellIds_) QAccessible::deleteAccessibleInterface(id);
  QAccessible::deleteAccessibleInterface(tableId_);
}

QAccessibleInterface* TableAccess::Cell(int row, int column) const {
  return QAccessible::accessibleInterface(
      cellIds_[std::size_t(row + 1) * std::size_t(Shape.Columns()) + std::size_t(column)]);
}

QRect TableAccess::Bounds(int row, int column) const {
  const int top = row < 0 ? 0 : Shape.RowEdges[std::size_t(row)];
  const int bottom = Shape.RowEdges[std::size_t(row) + 1];
  const QRect local(QPoint(Shape.ColumnEdges[std::size_t(column)], top),
                    QPoint(Shape.ColumnEdges[std::size_t(column) + 1] - 1, bottom - 1));
  return onScreen(Owner, local);
}

QAccessible::State TableAccess::State() const {
  QAccessible::State state;
  state.readOnly = true;
  state.invisible = !Owner.isVisible();
  return state;
}

void TableAccess::Set(const TableCells& shown) {
  int firstRow = -1, lastRow = -1;
  for (int row = 0; row < Shape.Rows(); ++row) {
    for (int column = 0; column < Shape.Columns(); ++column) {
      TableCell next;
      if (std::size_t(row) < shown.size() && std::size_t(column) < shown[std::size_t(row)].size())
        next = shown[std::size_t(row)][std::size_t(column)];
      TableCell& cell = Cells[std::size_t(row)][std::size_t(column)];
      if (cell == next) continue;
      const bool nameChanged = cell.Text != next.Text;
      const bool descriptionChanged = cell.Description != next.Description;
      cell = std::move(next);
      if (firstRow < 0) firstRow = row;
      lastRow = row;
      if (nameChanged) {
        QAccessibleEvent event(Cell(row, column), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
      }
      if (descriptionChanged) {
        QAccessibleEvent event(Cell(row, column), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
      }
    }
  }
  if (firstRow < 0) return;
  QAccessibleTableModelChangeEvent event(Table(), QAccessibleTableModelChangeEvent::DataChanged);
  event.setFirstRow(firstRow);
  event.setLastRow(lastRow);
  event.setFirstColumn(0);
  event.setLastColumn(Shape.Columns() - 1);
  QAccessible::updateAccessibility(&event);
}

void AttachTable(Surface& surface, TableShape shape) {
  surface.table_ = std::make_unique<TableAccess>(surface, std::move(shape));
}

void SetTableCells(Surface& surface, const TableCells& cells) {
  if (surface.table_) surface.table_->Set(cells);
}

void FocusTableLine(Surface& surface, int line) {
  TableAccess* access = surface.table_.get();
  if (!access) return;
  access->FocusedLine = line >= 0 && line < access->Shape.Rows() ? line : -1;
  if (access->FocusedLine < 0) return;
  QAccessibleEvent event(access->Cell(access->FocusedLine, 0), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

}  // namespace fw
