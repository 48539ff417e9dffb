/*
 * Inspects live Qt widgets and hands back pointers or strings without changing the widgets or
 * keeping state between calls. Windows are told apart by cast or by their fwTemplate property,
 * controls are found by fwControlId, and text comes from fwText before Qt's own accessors.
 * NameField and Describe combine these steps.
 */
#include "UiProbe.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

#include "framework/InputDialog.h"

namespace scenario {

QWidget* ActiveModal() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->isVisible() ? modal : nullptr;
}

QString TemplateOf(QWidget* window) {
  return window ? window->property("fwTemplate").toString() : QString();
}

bool IsMessageBox(QWidget* window) {
  return qobject_cast<QMessageBox*>(window) != nullptr;
}
bool IsFileDialog(QWidget* window) {
  return qobject_cast<QFileDialog*>(window) != nullptr;
}
bool IsInputDialog(QWidget* window) {
  return TemplateOf(window) == fw::kInputDialogTemplate;
}

QWidget* FindControl(QWidget* window, int id) {
  if (!window) return nullptr;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    const QVariant value = child->property("fwControlId");
    // An unset property converts to 0, so without isValid an id of 0 would match untagged widgets.
    // A hidden match is passed over and the search goes on.
    if (value.isValid() && value.toInt() == id && child->isVisible()) return child;
  }
  return nullptr;
}

QAccessibleInterface* FindAccessibleTable(QAccessibleInterface* node) {
  if (!node) return nullptr;
  // The node is tested before its children, so an outer table wins over one nested in it.
  if (node->role() == QAccessible::Table && node->tableInterface()) return node;
  for (int i = 0; i < node->childCount(); ++i)
    if (QAccessibleInterface* table = FindAccessibleTable(node->child(i))) return table;
  return nullptr;
}

QString ControlText(QWidget* control) {
  if (!control) return {};
  const QVariant raw = control->property("fwText");
  // Tests for presence, not content: an fwText set to an empty string still wins over the widget's
  // text.
  if (raw.isValid()) return raw.toString();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
  return {};
}

bool ControlItems(QWidget* control, QStringList& items) {
  // Cleared first, so false always comes with an empty list; an empty list box gives true.
  items.clear();
  if (auto* list = qobject_cast<QListWidget*>(control)) {
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return true;
  }
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return true;
  }
  return false;
}

QString SelectedItem(QWidget* control) {
  if (auto* list = qobject_cast<QListWidget*>(control)) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
  }
  // The index decides, since an editable combo box can show typed text while no item is current.
  if (auto* combo = qobject_cast<QComboBox*>(control))
    return combo->currentIndex() < 0 ? QString() : combo->currentText();
  return {};
}

QString MessageText(QWidget* box) {
  // The box must not be null; Describe checks that before calling.
  const QVariant raw = box->property("fwText");
  if (raw.isValid()) return raw.toString();
  auto* message = qobject_cast<QMessageBox*>(box);
  return message ? message->text() : QString();
}

QString MessageCaption(QWidget* box) {
  return box->windowTitle();
}

QWidget* NameField(QWidget* window) {
  if (IsInputDialog(window)) return FindControl(window, fw::kInputEditId);
  if (IsFileDialog(window)) return window->findChild<QLineEdit*>("fileNameEdit");
  return nullptr;
}

QString Describe(QWidget* window) {
  if (!window) return "no modal window";
  // One arg call fills both places in a single pass, so a "%2" inside the message stays as it is.
  if (IsMessageBox(window))
    return QString("message box \"%1\" \"%2\"").arg(MessageText(window), MessageCaption(window));
  if (IsInputDialog(window)) {
    QWidget* prompt = FindControl(window, fw::kInputPromptId);
    return QString("input dialog \"%1\" \"%2\"").arg(window->windowTitle(), ControlText(prompt));
  }
  // Tested after the input dialog, which is also recognised by its template and would lose its
  // prompt here.
  if (!TemplateOf(window).isEmpty()) return QString("dialog %1").arg(TemplateOf(window));
  return QString("window \"%1\"").arg(window->windowTitle());
}

}  // namespace scenario
