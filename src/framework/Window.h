#pragma once
// A window of the framework: caption, style, position, size and menu are set
// before it is created; child controls are made with it. Derived windows
// override the setup after creation, the paint, the close query, and the
// handlers of menu commands and child notifications, all chosen by number.
// A Window is a plain object that owns its Qt widget; it knows nothing of what
// the application keeps in it.

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;

namespace fw {

class Control;
class DeviceContext;
class Surface;
struct MenuResource;

// What the window manager is asked to put on a top-level window of `style`
// (`type` is Qt::Window or Qt::Dialog): a title bar with the caption style, a
// close box only with the system menu, minimise and maximise buttons only with
// their styles, and no frame at all without a caption.
Qt::WindowFlags FrameHints(unsigned style, Qt::WindowType type);

// The width a top-level window needs so that a window manager can show its
// whole caption: the caption in the bold system font, beside the icon and the
// minimise, maximise and close boxes of a title bar, each as wide as the bar
// is high. A window narrower than this has its caption cut to "…".
int CaptionRoom(const std::string& caption);

// What a window class contributes: the icon shown in the caption and on the desktop.
struct WindowClass {
  std::string IconName;
};

class Window {
 public:
  Window(Window* parent, std::string caption);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Attributes, set before Create.
  void SetStyle(unsigned style) { style_ = style; }
  unsigned Style() const { return style_; }
  // Screen position of a top-level window; none: the system chooses.
  void SetPosition(int x, int y) {
    position_ = QPoint(x, y);
    hasPosition_ = true;
  }
  // The whole window, frame included.
  void SetSize(int width, int height) { size_ = QSize(width, height); }
  void SetMenu(const MenuResource* menu) { menu_ = menu; }
  // Greys (false) or enables the menu item of `command`: a greyed item can
  // be neither chosen nor reached by its keys. Kept for a menu bar still to
  // be built. Items start enabled.
  void EnableMenuItem(int command, bool enabled);
  bool MenuItemEnabled(int command) const;
  // Shows `text` for the menu item of `command` in place of the resource's.
  void SetMenuItemText(int command, const std::string& text);
  // Shows a check mark beside the menu item of `command`, or none.
  void CheckMenuItem(int command, bool checked);
  // Opens a pop-up menu at `at` (client coordinates) holding the menu items
  // of `commands` as they stand (texts, greyed, check marks), 0 a separator,
  // and returns the command chosen: 0 when the menu was closed without one.
  // The caller runs it, after the pop-up has gone.
  [[nodiscard]] int TrackPopupMenu(const std::vector<int>& commands, QPoint at);
  // A child control made with the window; the window owns it. Returns it.
  template <class C>
  C* AddChild(std::unique_ptr<C> control) {
    C* raw = control.get();
    children_.push_back(std::move(control));
    return raw;
  }

  // Makes the Qt window and its children and runs Setup. False when it could
  // not be made. The menu bar and the window icon come last, after Setup (or
  // earlier through BuildPendingParts): making the first menu bar of a run is
  // costly, and a setup that shows a box first (a main window's greeting at
  // start-up) need not wait for it.
  virtual bool Create();
  // Builds the menu bar and sets the icon now, if they are still to come.
  void BuildPendingParts();
  bool PartsPending() const { return partsPending_; }
  void Show();
  // Asks CanClose; when it agrees the window is destroyed. Returns whether it closed.
  bool Close();
  bool Exists() const { return widget_ != nullptr; }

  void SetCaption(const std::string& caption);
  std::string Caption() const { return caption_; }

  Window* Parent() const { return parent_; }
  QWidget* Widget() const { return widget_; }
  // The client area below the menu bar, where children sit and drawing happens.
  QWidget* Client() const;
  Control* ChildById(int id) const;
  const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }
  template <class C>
  C* Child(int id) const {
    return dynamic_cast<C*>(ChildById(id));
  }

  // A context for drawing on the client area outside a paint.
  DeviceContext GetDC();
  // The whole client area is painted again.
  void Invalidate();
  Surface* DrawingSurface() const { return surface_; }

  // Runs the handler of a menu command or of a child control's notification.
  virtual void Command(int id);
  virtual void Notify(int controlId, int code);

 protected:
  // The window class hook.
  virtual void GetWindowClass(WindowClass& windowClass);
  // After the window exists: the default creates the child controls' widgets.
  virtual void Setup();
  virtual void Paint(DeviceContext& dc);
  virtual bool CanClose() { return true; }
  // A key (a Qt::Key) that no control of the window took; true when handled.
  virtual bool KeyDown(int key);
  // The mouse wheel turned over the client area, in lines as the desktop sets
  // them per notch: negative away from the user.
  virtual void MouseWheel(int lines);
  // A mouse button pressed, or the left one double-clicked, on the client
  // area at `at` (client coordinates), where no control took it.
  virtual void MouseDown(QPoint at, Qt::MouseButton button);
  virtual void MouseDoubleClick(QPoint at);
  // The Menu key or Shift+F10, where no control took it.
  virtual void ContextMenuKey();
  // The client area took the keyboard focus (true) or lost it.
  virtual void ClientFocus(bool focused);

  // Makes the widget; dialogs make their own kind.
  virtual QWidget* MakeWidget(QWidget* parentWidget);
  // Fills the new widget: the default adds the menu bar and a drawing surface
  // below it as the client area. Returns the client area.
  virtual QWidget* BuildContents(QWidget* widget);
  void CreateChildren();
  // The frame the classic desktop puts around a client area of a window of this style.
  QSize FrameExtra() const;

 private:
  friend class WindowWidget;
  bool CloseRequested();
  void BuildMenu(QWidget* widget);
  // The built menu's item of `command`, or nullptr.
  QAction* MenuAction(int command) const;
  // The top of the client area: the menu bar's height, known before the bar exists.
  int ClientTop() const;

  Window* parent_;
  std::string caption_;
  unsigned style_ = 0;
  QPoint position_;
  bool hasPosition_ = false;
  QSize size_;
  const MenuResource* menu_ = nullptr;
  // What EnableMenuItem and SetMenuItemText asked for, by command.
  std::map<int, bool> itemEnabled_;
  std::map<int, std::string> itemText_;
  std::map<int, bool> itemChecked_;
  std::vector<std::unique_ptr<Control>> children_;
  QPointer<QWidget> widget_;
  QWidget* client_ = nullptr;
  Surface* surface_ = nullptr;
  std::string iconName_;
  bool partsPending_ = false;
  bool destroying_ = false;
};

}  // namespace fw
