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
// ListWidget, and gives `list` the framework's one (done by each list once it
// is built: while its base part was built it was no ListWidget yet, and Qt,
// asked then by an active screen reader, will have made and kept its own).
void UseListAccessibility(ListWidget& list);

}  // namespace fw
