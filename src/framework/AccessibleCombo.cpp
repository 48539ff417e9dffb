#include "AccessibleCombo.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "AccessibleLeaf.h"

namespace fw {
namespace {

constexpr const char* kMarker = "fwAccessibleCombo";

// An item of the list, a child of it: the one shown takes the screen
// reader's focus when the value changes, which the reader then says (a
// reader says a new focus, not the same one again).
class ItemInterface : public AccessibleLeaf {
 public:
  ItemInterface(QComboBox* combo, int index) : combo_(combo), index_(index) {}

  bool isValid() const override { return combo_ && index_ < combo_->count(); }
  QWindow* window() const override { return combo_ ? combo_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return combo_ ? QAccessible::queryAccessibleInterface(combo_.data()) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? combo_->itemText(index_) : QString();
  }
  QRect rect() const override {
    return combo_ ? QRect(combo_->mapToGlobal(QPoint(0, 0)), combo_->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invalid = !isValid();
    if (state.invalid) return state;
    const bool shown = index_ == combo_->currentIndex();
    state.focusable = true;
    state.focused = shown && combo_->hasFocus();
    state.selected = shown;
    state.readOnly = true;
    state.invisible = !combo_->isVisible();
    return state;
  }

 private:
  QPointer<QComboBox> combo_;
  int index_;
};

class ComboInterface : public QAccessibleWidget {
 public:
  explicit ComboInterface(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
  ~ComboInterface() override {
    for (QAccessible::Id id : itemIds_) QAccessible::deleteAccessibleInterface(id);
  }
  ComboInterface(const ComboInterface&) = delete;
  ComboInterface& operator=(const ComboInterface&) = delete;

  int childCount() const override { return Combo()->count(); }
  // Made when first asked for, and kept while the list lives.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (int(itemIds_.size()) <= index)
      itemIds_.push_back(QAccessible::registerAccessibleInterface(
          new ItemInterface(Combo(), int(itemIds_.size()))));
    return QAccessible::accessibleInterface(itemIds_[std::size_t(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < itemIds_.size(); ++i)
      if (QAccessible::accessibleInterface(itemIds_[i]) == child) return int(i);
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // The name is the label the dialog found; the value is also the
  // description, which a screen reader reads after the name.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value || t == QAccessible::Description) return Combo()->currentText();
    return QAccessibleWidget::text(t);
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

  mutable std::vector<QAccessible::Id> itemIds_;
};

QAccessibleInterface* ComboFactory(const QString&, QObject* object) {
  auto* combo = qobject_cast<QComboBox*>(object);
  return combo && combo->property(kMarker).toBool() ? new ComboInterface(combo) : nullptr;
}

}  // namespace

void UseComboAccessibility(QComboBox& combo) {
  static const bool kInstalled = [] {
    QAccessible::installFactory(&ComboFactory);
    return true;
  }();
  (void)kInstalled;
  combo.setProperty(kMarker, true);
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&combo);
  if (made && !dynamic_cast<ComboInterface*>(made))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  // Qt's own notice of the change (a changed name and selection) stays.
  QObject::connect(&combo, &QComboBox::currentIndexChanged, &combo, [&combo] {
    if (!combo.hasFocus()) return;
    auto* list = dynamic_cast<ComboInterface*>(QAccessible::queryAccessibleInterface(&combo));
    if (!list) return;
    QAccessibleInterface* item = list->child(combo.currentIndex());
    if (!item) return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  });
}

}  // namespace fw
