// The list box and the drop-down list (Controls.h).
#include <QComboBox>
#include <QListWidget>

#include "AccessibleCombo.h"
#include "Controls.h"
#include "ListWidget.h"
#include "Styles.h"

namespace fw {
namespace {

// Where a sorted list or combo box puts `item`: after the items it does not
// sort before, ignoring case, as the classic controls insert.
template <class TextAt>
int SortedPlace(int count, TextAt textAt, const QString& item) {
  int index = 0;
  while (index < count && QString::compare(textAt(index), item, Qt::CaseInsensitive) <= 0) ++index;
  return index;
}

}  // namespace

QListWidget* ListBox::ListWidget() const {
  return qobject_cast<QListWidget*>(Widget());
}

QWidget* ListBox::MakeWidget(QWidget* parent) {
  auto* list = new fw::ListWidget(parent);  // the class, not the member of that name
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setVerticalScrollBarPolicy((Style() & kWsVScroll) ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setFrameShape((Style() & kWsBorder) ? QFrame::Box : QFrame::NoFrame);
  list->setUniformItemSizes(true);
  // A line too long for the list is cut at its right edge; "…" in its place
  // would hide the very figures the user reads.
  list->setTextElideMode(Qt::ElideNone);
  if (Style() & kLbsNotify) {
    // A double click, or Enter, Space or a screen reader's action on the selected line.
    list->SetChoose([this] { NotifyParent(kLbnDblClk); });
    list->SetEnterChooses((Style() & kLbsSpaceChooses) == 0);
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [this](QListWidgetItem*) { NotifyParent(kLbnDblClk); });
    // After the selection has moved, so that the parent reads the new one: Qt
    // moves the current row before it selects it.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] {
      if (!changing_) NotifyParent(kLbnSelChange);
    });
  }
  return list;
}

bool ListBox::Sorted() const {
  return Style() & kLbsSort;
}

int ListBox::Add(const std::string& text) {
  return Add(text, 0);
}

int ListBox::Add(const std::string& text, int data) {
  QListWidget* widget = ListWidget();
  if (!widget) return -1;
  const QString item = QString::fromStdString(text);
  const int index =
      Sorted() ? SortedPlace(
                     widget->count(), [widget](int i) { return widget->item(i)->text(); }, item)
               : widget->count();
  auto* entry = new QListWidgetItem(item);
  entry->setData(Qt::UserRole, data);
  changing_ = true;
  widget->insertItem(index, entry);
  changing_ = false;
  return index;
}

int ListBox::ItemData(int index) const {
  QListWidget* widget = ListWidget();
  if (!widget || index < 0 || index >= widget->count()) return -1;
  return widget->item(index)->data(Qt::UserRole).toInt();
}

void ListBox::SetItemData(int index, int data) {
  QListWidget* widget = ListWidget();
  if (widget && index >= 0 && index < widget->count())
    widget->item(index)->setData(Qt::UserRole, data);
}

void ListBox::SetItemSpokenName(int index, const std::string& name) {
  QListWidget* widget = ListWidget();
  if (widget && index >= 0 && index < widget->count())
    widget->item(index)->setData(Qt::AccessibleTextRole, QString::fromStdString(name));
}

bool ListBox::Delete(int index) {
  QListWidget* widget = ListWidget();
  if (!widget || index < 0 || index >= widget->count()) return false;
  changing_ = true;
  delete widget->takeItem(index);
  // Qt selects the next line in its place, where a second Enter or double
  // click would hit it unawares.
  widget->clearSelection();
  if (auto* list = dynamic_cast<fw::ListWidget*>(widget)) list->MarkGap(index);
  changing_ = false;
  return true;
}

int ListBox::Count() const {
  return ListWidget() ? ListWidget()->count() : 0;
}

int ListBox::Selected() const {
  QListWidget* widget = ListWidget();
  if (!widget) return -1;
  const auto selected = widget->selectedItems();
  return selected.isEmpty() ? -1 : widget->row(selected.front());
}

void ListBox::Select(int index) {
  if (QListWidget* widget = ListWidget()) {
    changing_ = true;
    widget->setCurrentRow(index);
    changing_ = false;
  }
}

void ListBox::SetItemText(int index, const std::string& text) {
  QListWidget* widget = ListWidget();
  if (!widget || index < 0 || index >= widget->count()) return;
  QListWidgetItem* item = widget->item(index);
  item->setText(QString::fromStdString(text));
  // A screen reader on the line hears its new name.
  if (auto* list = dynamic_cast<fw::ListWidget*>(widget))
    if (QAccessibleInterface* line = list->ItemInterface(item)) {
      QAccessibleEvent changed(line, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&changed);
    }
}

std::string ListBox::ItemText(int index) const {
  QListWidget* widget = ListWidget();
  if (!widget || index < 0 || index >= widget->count()) return {};
  return widget->item(index)->text().toStdString();
}

QComboBox* ComboBox::ComboWidget() const {
  return qobject_cast<QComboBox*>(Widget());
}

QWidget* ComboBox::MakeWidget(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(false);
  combo->setMaxVisibleItems(8);
  QObject::connect(combo, &QComboBox::activated, combo,
                   [this](int) { NotifyParent(kCbnSelChange); });
  UseComboAccessibility(*combo);
  return combo;
}

QRect ComboBox::Placement(QRect requested, QSize natural) const {
  requested.setHeight(natural.height());
  if (requested.width() <= 0) requested.setWidth(natural.width());
  return requested;
}

int ComboBox::Add(const std::string& text) {
  QComboBox* widget = ComboWidget();
  if (!widget) return -1;
  const QString item = QString::fromStdString(text);
  const int index =
      (Style() & kCbsSort)
          ? SortedPlace(
                widget->count(), [widget](int i) { return widget->itemText(i); }, item)
          : widget->count();
  const QSignalBlocker block(widget);
  widget->insertItem(index, item);
  if (widget->count() == 1) widget->setCurrentIndex(-1);
  return index;
}

bool ComboBox::Delete(int index) {
  QComboBox* widget = ComboWidget();
  if (!widget || index < 0 || index >= widget->count()) return false;
  const QSignalBlocker block(widget);
  widget->removeItem(index);
  return true;
}

int ComboBox::Count() const {
  return ComboWidget() ? ComboWidget()->count() : 0;
}

int ComboBox::SelectString(const std::string& prefix) {
  QComboBox* widget = ComboWidget();
  if (!widget) return -1;
  const QString start = QString::fromStdString(prefix);
  const QSignalBlocker block(widget);
  for (int i = 0; i < widget->count(); ++i) {
    if (widget->itemText(i).startsWith(start, Qt::CaseInsensitive)) {
      widget->setCurrentIndex(i);
      return i;
    }
  }
  return -1;
}

void ComboBox::Select(int index) {
  QComboBox* widget = ComboWidget();
  if (!widget || index < -1 || index >= widget->count()) return;
  const QSignalBlocker block(widget);
  widget->setCurrentIndex(index);
}

int ComboBox::Selected() const {
  return ComboWidget() ? ComboWidget()->currentIndex() : -1;
}

std::string ComboBox::ItemText(int index) const {
  QComboBox* widget = ComboWidget();
  if (!widget || index < 0 || index >= widget->count()) return {};
  return widget->itemText(index).toStdString();
}

}  // namespace fw
