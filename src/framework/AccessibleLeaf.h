#pragma once
// The base of the framework's accessible objects that stand for a piece of a
// widget rather than a widget of their own (a cell of a drawn table, a line
// of a list): no Qt object behind them, no children, and a text that
// assistive technologies may read but not set. Internal to the framework.

#include <QAccessibleInterface>

namespace fw {

class AccessibleLeaf : public QAccessibleInterface {
 public:
  QObject* object() const override { return nullptr; }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
};

}  // namespace fw
