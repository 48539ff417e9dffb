#pragma once
// Child controls by numeric id: edit field, list box, combo box, push button,
// static text, static icon and vertical scroll bar. A control object is made
// with its parent window (or from a dialog template) and gets its widget when
// the parent is set up; it tells the parent of user actions through
// Window::Notify with its id and a notification code.

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace fw {

class Window;

class Control {
 public:
  // `geometry` in pixels of the parent's client area; a width or height of 0
  // takes the control's natural size.
  Control(int id, QRect geometry, unsigned style) : id_(id), geometry_(geometry), style_(style) {}
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int Id() const { return id_; }
  // The control's name in its template, for tests and tools; shown nowhere.
  void SetName(std::string name) { name_ = std::move(name); }
  unsigned Style() const { return style_; }
  QWidget* Widget() const { return widget_; }
  // Makes the widget inside `parent`'s client area, once.
  void Create(Window& parent);

  // The text the control shows (a button's caption, an edit's contents...).
  virtual std::string Text() const;
  virtual void SetText(const std::string& text);

  // The name assistive technologies read for the control, when the program
  // knows better than the label a dialog finds for it (ControlLabels.h).
  void SetAccessibleName(const std::string& name);
  bool HasAccessibleName() const { return !accessibleName_.empty(); }

 protected:
  virtual QWidget* MakeWidget(QWidget* parent) = 0;
  // The geometry the widget takes from the one asked for: a width or height
  // of 0 takes the natural size.
  virtual QRect Placement(QRect requested, QSize natural) const;
  void NotifyParent(int code);

  Window* parent_ = nullptr;

 private:
  int id_;
  QRect geometry_;
  unsigned style_;
  QPointer<QWidget> widget_;
  std::string name_;
  std::string accessibleName_;
};

class StaticText : public Control {
 public:
  using Control::Control;
  // The text exactly as the program set it (CR LF pairs included) is kept; the
  // control shows CR LF as a line break.
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;

 private:
  std::string text_;
};

// A long text to be read, not changed: it takes the focus (with WsTabStop),
// scrolls, and its lines can be gone through with the keys, as a screen
// reader goes through them. Shows CR LF as a line break, as StaticText does.
class TextView : public Control {
 public:
  using Control::Control;
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;

 private:
  std::string text_;
};

// A static icon, showing an icon resource by name.
class IconControl : public Control {
 public:
  IconControl(int id, QRect geometry, unsigned style, std::string iconName)
      : Control(id, geometry, style), iconName_(std::move(iconName)) {}

 protected:
  QWidget* MakeWidget(QWidget* parent) override;

 private:
  std::string iconName_;
};

class PushButton : public Control {
 public:
  PushButton(int id, QRect geometry, unsigned style, std::string caption)
      : Control(id, geometry, style), caption_(std::move(caption)) {}
  std::string Text() const override { return caption_; }
  void SetText(const std::string& text) override;
  bool IsDefault() const;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;

 private:
  std::string caption_;
};

class Edit : public Control {
 public:
  using Control::Control;
  // At most `limit` characters can be typed; 0 for no limit.
  void SetLimit(int limit);
  std::string Text() const override;
  void SetText(const std::string& text) override;
  // Selects the whole text and gives the field the focus, so that typing
  // replaces what it shows.
  void SelectAll();

  // Sees each character typed into the field before the field does; returns
  // true when it took the character (which is then not typed). Set after the
  // widget exists (EditAids.cpp).
  void FilterTyping(std::function<bool(char32_t typed)> filter);
  // Offers `choices`, in their order, in a list under the field once the
  // user has typed the first characters of one, matched regardless of case;
  // `accepted` is told the choice the user takes. Set after the widget exists.
  void OfferCompletions(const std::vector<std::string>& choices,
                        std::function<void(const std::string& choice)> accepted);

 protected:
  QWidget* MakeWidget(QWidget* parent) override;

 private:
  QLineEdit* LineEdit() const;
  int limit_ = 0;
  std::string pending_;
};

// A list box. With LbsNotify it tells its parent of a changed selection
// (LbnSelChange) and of a line chosen (LbnDblClk): double-clicked, or the
// selected line on Enter or Space while the list has the focus, or through a
// screen reader's "Press" action on the line.
class ListBox : public Control {
 public:
  using Control::Control;
  bool Sorted() const;
  // Adds an item, sorted into place when the list is sorted; returns its index.
  int Add(const std::string& text);
  // The same, with a number the item carries (a row index, say) wherever the
  // sorted list later moves it, so that equal texts stay told apart.
  int Add(const std::string& text, int data);
  // 0 for an item added without data, -1 when there is no such item.
  int ItemData(int index) const;
  void SetItemData(int index, int data);
  // The name a screen reader reads for item `index` in place of its text
  // (an item whose text alone says nothing).
  void SetItemSpokenName(int index, const std::string& name);
  // Deletes an item; no item is selected afterwards.
  bool Delete(int index);
  int Count() const;
  // -1 when no item is selected.
  int Selected() const;
  void Select(int index);
  std::string ItemText(int index) const;
  // The text of an item of an unsorted list, in place (a screen reader reads it anew).
  void SetItemText(int index, const std::string& text);

 protected:
  QWidget* MakeWidget(QWidget* parent) override;

 private:
  QListWidget* ListWidget() const;
  bool changing_ = false;
};

// A drop-down list made in code: notifies CbnSelChange when the user picks an item.
class ComboBox : public Control {
 public:
  using Control::Control;
  int Add(const std::string& text);
  bool Delete(int index);
  int Count() const;
  // Selects the first item that begins with `prefix` (case-insensitive);
  // returns its index, or -1 (and the selection stays) when none does.
  int SelectString(const std::string& prefix);
  // Selects item `index`; -1 selects none. No notification.
  void Select(int index);
  int Selected() const;
  std::string ItemText(int index) const;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  // The classic height includes the dropped-down list; the closed box takes its natural height.
  QRect Placement(QRect requested, QSize natural) const override;

 private:
  QComboBox* ComboWidget() const;
};

// A vertical scroll bar. The user's actions move it by 1 a line and 10 a page,
// to the thumb or to the ends, within the range; after every action, also one
// that did not move it, and after every other move the user makes (the bar's
// own "Scroll here"), the parent is notified with SbNotify. A position set by
// the program is not told.
class ScrollBar : public Control {
 public:
  using Control::Control;
  enum class Action { LineUp, LineDown, PageUp, PageDown, Top, Bottom };
  // One of the user's scroll actions, taken for the user from elsewhere (the
  // wheel over the parent, its keys): it moves the bar and notifies.
  void Scroll(Action action);
  void SetRange(int minimum, int maximum);
  // Kept within the range; no notification.
  void SetPosition(int position);
  int Position() const;

 protected:
  QWidget* MakeWidget(QWidget* parent) override;

 private:
  QScrollBar* BarWidget() const;
  void UserMoved();
  int minimum_ = 0, maximum_ = 100;
  int position_ = 0;
  // The position last told to the parent, so that a move the bar makes on
  // its own (its menu's "Scroll here") is told once, and an action's once.
  std::optional<int> told_;
};

}  // namespace fw
