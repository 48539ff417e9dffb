#pragma once
// A list box as assistive technologies (a screen reader on AT-SPI) get it: a
// list whose children are its lines, each named by its text, selectable, and
// with the action "Press", which chooses the line as a double click does.
// Qt's own lines offer only their selection. Internal to the framework.

class QAccessibleInterface;
class QListWidgetItem;

namespace fw {

class ListWidget;

// The interface of one line of `list`; ListWidget keeps and deletes it.
QAccessibleInterface* MakeListItemInterface(ListWidget& list, QListWidgetItem* item);

// Makes Qt ask the framework for the accessible interface of every
// ListWidget (done by the lists themselves).
void InstallListAccessibility();

}  // namespace fw
