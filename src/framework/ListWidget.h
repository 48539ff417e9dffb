#pragma once
// The widget of a ListBox: Qt's list, on which a line can be chosen without
// a mouse. A double click chooses the line under it; Enter or Space chooses
// the selected line while the list has the focus (with no line selected
// they do what they do in any list: Enter goes to the dialog's default
// button, Space selects the current line); the arrow keys move the selection
// with the focus, from a deleted line's place after a deletion; an assistive technology chooses a
// line through its "Press" action. What choosing does is the owner's.
// Internal to the framework: programs use ListBox.

#include <QAccessible>
#include <QListWidget>
#include <functional>
#include <unordered_map>

namespace fw {

class ListWidget : public QListWidget {
 public:
  explicit ListWidget(QWidget* parent);
  ~ListWidget() override;
  ListWidget(const ListWidget&) = delete;
  ListWidget& operator=(const ListWidget&) = delete;

  // What choosing a line does; none: lines cannot be chosen.
  void SetChoose(std::function<void()> choose) { choose_ = std::move(choose); }
  // Enter goes to the dialog's default button even on a selected line.
  void SetEnterChooses(bool chooses) { enterChooses_ = chooses; }
  // Selects `item`, then chooses it once the event loop runs again: the
  // caller (a screen reader, over the accessibility bus) has its answer
  // before a modal dialog the choice may open.
  void ChooseLater(QListWidgetItem* item);
  // A line was deleted at `row`, and no line is selected: the next Down
  // selects the line that took its place, Up the line above it.
  void MarkGap(int row) { gap_ = row; }

  // The accessible interface of `item`, made on first use and kept while the
  // item is in the list, so that assistive technologies see one object a line.
  QAccessibleInterface* ItemInterface(QListWidgetItem* item);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Forget(int first, int last);
  void ForgetAll();

  std::function<void()> choose_;
  int gap_ = -1;
  bool enterChooses_ = true;
  std::unordered_map<QListWidgetItem*, QAccessible::Id> itemIds_;
};

}  // namespace fw
