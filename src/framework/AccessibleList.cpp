/*
 * Gives a list box and its lines their accessible objects. Qt asks the factory for the list's
 * interface, which answers questions about its children by asking the ListWidget for the interface
 * of the item at that row or point. A line's interface reads text, place and state from its item
 * on each call, so it keeps no copy that could grow old. The widget has to delete a line's
 * interface before the item itself goes.
 */
#include "AccessibleList.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "AccessibleLeaf.h"
#include "ListWidget.h"

namespace fw {
namespace {

// The list: its lines are its children, in the order shown.
class ListInterface : public QAccessibleWidget {
 public:
  explicit ListInterface(ListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}

  int childCount() const override { return List()->count(); }
  QAccessibleInterface* child(int index) const override {
    return List()->ItemInterface(List()->item(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int row = 0; row < List()->count(); ++row)
      if (List()->ItemInterface(List()->item(row)) == child) return row;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // x and y are screen coordinates, while itemAt takes those of the viewport.
    return List()->ItemInterface(List()->itemAt(List()->viewport()->mapFromGlobal(QPoint(x, y))));
  }
  QAccessibleInterface* focusChild() const override {
    return List()->hasFocus() ? List()->ItemInterface(List()->currentItem()) : nullptr;
  }

 private:
  ListWidget* List() const { return static_cast<ListWidget*>(widget()); }
};

// One line, known by its item and not by its row, so it still fits when lines above it come or go.
// list_ turns null when the list is destroyed, and the methods that reach into the list or the
// item test it first; item_ has no such guard.
class ItemInterface : public AccessibleLeaf, public QAccessibleActionInterface {
 public:
  ItemInterface(ListWidget& list, QListWidgetItem* item) : list_(&list), item_(item) {}

  // The list deletes this interface before the line goes.
  bool isValid() const override { return !list_.isNull(); }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !list_) return {};
    // A text set for speech wins over the one shown; without it the line is read as displayed.
    const QString spoken = item_->data(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? item_->text() : spoken;
  }
  QRect rect() const override {
    if (!list_) return {};
    const QRect local = list_->visualItemRect(item_);
    return {list_->viewport()->mapToGlobal(local.topLeft()), local.size()};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!list_) {
      state.invalid = true;
      return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = item_->isSelected();
    state.focused = list_->hasFocus() && list_->currentItem() == item_;
    state.invisible = !list_->isVisible();
    // A line partly scrolled out still intersects the viewport and does not count as offscreen.
    state.offscreen = !list_->viewport()->rect().intersects(list_->visualItemRect(item_));
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  // "Press" first, the action a screen reader takes on a line; "Toggle"
  // selects or unselects the line, as Qt's own lines do.
  QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList{"Return", "Space"} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (!list_) return;
    if (action == pressAction()) list_->ChooseLater(item_);
    if (action == toggleAction()) {
      if (item_->isSelected())
        list_->clearSelection();
      else
        list_->setCurrentItem(item_);
    }
  }

 private:
  QPointer<ListWidget> list_;
  QListWidgetItem* item_;
};

QAccessibleInterface* ListFactory(const QString&, QObject* object) {
  if (auto* list = dynamic_cast<ListWidget*>(object)) return new ListInterface(list);
  // Null passes the object on to the other factories, Qt's own among them.
  return nullptr;
}

}  // namespace

QAccessibleInterface* MakeListItemInterface(ListWidget& list, QListWidgetItem* item) {
  return new ItemInterface(list, item);
}

void UseListAccessibility(ListWidget& list) {
  // The initializer of a static runs once, so the factory is installed once however many lists are
  // built.
  static const bool kInstalled = [] {
    QAccessible::installFactory(&ListFactory);
    return true;
  }();
  (void)kInstalled;
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&list);
  // An interface of another type was made before the list could be recognised. Deleting it empties
  // Qt's cache for this widget, so the next query reaches ListFactory.
  if (made && !dynamic_cast<ListInterface*>(made))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace fw
