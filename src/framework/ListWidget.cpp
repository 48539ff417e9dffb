#include "ListWidget.h"

#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "AccessibleList.h"

namespace fw {

ListWidget::ListWidget(QWidget* parent) : QListWidget(parent) {
  UseListAccessibility(*this);
  // A line's interface goes with the line, before the line itself is deleted.
  QObject::connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                   [this](const QModelIndex&, int first, int last) { Forget(first, last); });
  QObject::connect(model(), &QAbstractItemModel::modelAboutToBeReset, this,
                   [this] { ForgetAll(); });
}

ListWidget::~ListWidget() {
  // The base class deletes the lines after this part of the object is gone.
  QObject::disconnect(model(), nullptr, this, nullptr);
  ForgetAll();
}

void ListWidget::ChooseLater(QListWidgetItem* item) {
  if (!item || !choose_) return;
  setCurrentItem(item);
  const QPersistentModelIndex chosen = indexFromItem(item);
  QTimer::singleShot(0, this, [this, chosen] {
    // Still there and still the selected line: the user may have moved on.
    if (chosen.isValid() && selectionModel()->isSelected(chosen) && choose_) choose_();
  });
}

QAccessibleInterface* ListWidget::ItemInterface(QListWidgetItem* item) {
  if (!item) return nullptr;
  auto [place, made] = itemIds_.try_emplace(item, 0);
  if (made)
    place->second = QAccessible::registerAccessibleInterface(MakeListItemInterface(*this, item));
  return QAccessible::accessibleInterface(place->second);
}

void ListWidget::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const int key = event->key();
  const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) && enterChooses_;
  const int gap = std::exchange(gap_, -1);
  if (plain && gap >= 0 && count() > 0 && selectedItems().isEmpty() &&
      (key == Qt::Key_Down || key == Qt::Key_Up)) {
    // Qt would move on from the line after the gap and pass it by.
    event->accept();
    setCurrentRow(std::clamp(key == Qt::Key_Down ? gap : gap - 1, 0, count() - 1));
    return;
  }
  if (plain && choose_ && (enter || key == Qt::Key_Space)) {
    if (!selectedItems().isEmpty()) {
      event->accept();
      choose_();
      return;
    }
    // Qt's list would also search for a line that begins with a blank (a
    // check without a number shows as one) and select that instead.
    if (key == Qt::Key_Space && currentItem()) {
      event->accept();
      setCurrentItem(currentItem());
      return;
    }
  }
  QListWidget::keyPressEvent(event);
}

void ListWidget::Forget(int first, int last) {
  for (int row = first; row <= last; ++row) {
    const auto place = itemIds_.find(item(row));
    if (place == itemIds_.end()) continue;
    QAccessible::deleteAccessibleInterface(place->second);
    itemIds_.erase(place);
  }
}

void ListWidget::ForgetAll() {
  for (const auto& [line, id] : itemIds_) QAccessible::deleteAccessibleInterface(id);
  itemIds_.clear();
}

}  // namespace fw
