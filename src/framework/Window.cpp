#include "Window.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QWheelEvent>

#include "Application.h"
#include "Controls.h"
#include "DeviceContext.h"
#include "Fonts.h"
#include "FrameSettle.h"
#include "Resources.h"
#include "Styles.h"
#include "Surface.h"

namespace fw {
namespace {

// The classic frame around a client area: a one-pixel border and a caption bar.
constexpr int kBorder = 1;
constexpr int kCaptionHeight = 19;

// The menu bar's style: a separator in the bar puts what follows at its right
// end, and a lone Alt opens the bar for the keyboard, as on the desktops that
// do so.
class MenuBarStyle : public QProxyStyle {
 public:
  explicit MenuBarStyle(QObject* owner) { setParent(owner); }
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_DrawMenuBarSeparator || hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

// The Qt widget of a Window: hands its events to the Window.
class WindowWidget : public QWidget {
 public:
  WindowWidget(Window* owner, QWidget* parent, Qt::WindowFlags flags)
      : QWidget(parent, flags), owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (owner_->CloseRequested())
      event->accept();
    else
      event->ignore();
  }
  void keyPressEvent(QKeyEvent* event) override {
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && event->key() == Qt::Key_F10 && OpenMenuBar()) {
      event->accept();
      return;
    }
    const bool menuKey = (mods == Qt::NoModifier && event->key() == Qt::Key_Menu) ||
                         (mods == Qt::ShiftModifier && event->key() == Qt::Key_F10);
    if (menuKey) {
      event->accept();
      owner_->ContextMenuKey();
      return;
    }
    if (mods == Qt::NoModifier && owner_->KeyDown(event->key()))
      event->accept();
    else
      QWidget::keyPressEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    owner_->MouseDown(ClientPoint(event), event->button());
    event->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton)
      owner_->MouseDoubleClick(ClientPoint(event));
    else
      owner_->MouseDown(ClientPoint(event), event->button());
    event->accept();
  }
  void wheelEvent(QWheelEvent* event) override {
    // Fine-grained wheels send parts of a notch (120); whole notches count.
    wheelRest_ += event->angleDelta().y();
    const int notches = wheelRest_ / 120;
    wheelRest_ -= notches * 120;
    if (notches != 0) owner_->MouseWheel(-notches * QApplication::wheelScrollLines());
    event->accept();
  }

 private:
  QPoint ClientPoint(const QMouseEvent* event) const {
    const QPoint here = event->position().toPoint();
    const QWidget* client = owner_->Client();
    return client && client != this ? client->mapFrom(this, here) : here;
  }

  // F10 opens the first menu of the bar, from where the arrow keys go on.
  bool OpenMenuBar() {
    auto* bar = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar) return false;
    for (QAction* action : bar->actions()) {
      if (action->isSeparator() || !action->isVisible()) continue;
      // The bar's keyboard mode first, as a lone Alt gives it: the bar then
      // keeps the keys along all its items (those without a menu too) while
      // a control of the window has the focus, and hands it back when done.
      QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
      QApplication::sendEvent(this, &override);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
      QApplication::sendEvent(this, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
      QApplication::sendEvent(this, &release);
      bar->setActiveAction(action);
      return true;
    }
    return false;
  }

  Window* owner_;
  int wheelRest_ = 0;
};

Window::Window(Window* parent, std::string caption)
    : parent_(parent), caption_(std::move(caption)) {}

Window::~Window() {
  destroying_ = true;
  // The focus leaves the surface as it goes: nothing is left to draw.
  if (surface_) surface_->SetFocusChanged({});
  children_.clear();
  SettleFrames(widget_.data());
  delete widget_.data();
}

Qt::WindowFlags FrameHints(unsigned style, Qt::WindowType type) {
  // Without the customize hint the window manager adds every button it has.
  Qt::WindowFlags flags = type | Qt::CustomizeWindowHint;
  if ((style & kWsCaption) != kWsCaption) return flags | Qt::FramelessWindowHint;
  flags |= Qt::WindowTitleHint;
  if (style & kWsSysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (!(style & kWsChild) && (style & kWsMinimizeBox)) flags |= Qt::WindowMinimizeButtonHint;
  if (!(style & kWsChild) && (style & kWsMaximizeBox)) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

int CaptionRoom(const std::string& caption) {
  constexpr int kBoxes = 4;     // the icon, minimise, maximise, close
  constexpr int kMargins = 16;  // around the caption and the boxes
  const int text = QFontMetrics(SystemFont()).horizontalAdvance(QString::fromStdString(caption));
  return text + kBoxes * (kCaptionHeight + 2) + kMargins + 2 * kBorder;
}

namespace {

// A window of the program's own is a frame to assistive technologies, as a
// main window is; Qt takes a plain widget for a filler.
QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
  auto* widget = dynamic_cast<WindowWidget*>(object);
  return widget && widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window)
                                      : nullptr;
}

}  // namespace

QWidget* Window::MakeWidget(QWidget* parentWidget) {
  static const bool kInstalled = [] {
    QAccessible::installFactory(&WindowFactory);
    return true;
  }();
  (void)kInstalled;
  return new WindowWidget(this, parentWidget, FrameHints(style_, Qt::Window));
}

bool Window::Create() {
  if (widget_) return true;
  QWidget* parentWidget = parent_ ? parent_->Widget() : nullptr;
  QWidget* widget = MakeWidget(parentWidget);
  if (!widget) return false;
  widget_ = widget;
  widget->setWindowTitle(QString::fromStdString(caption_));

  WindowClass windowClass;
  GetWindowClass(windowClass);
  iconName_ = windowClass.IconName;
  partsPending_ = true;

  // The framework's sizes include the classic frame; Qt sizes the inside.
  if (size_.isValid()) {
    widget->setFixedSize((size_ - FrameExtra()).expandedTo({1, 1}));
  }
  if (hasPosition_) widget->move(position_);
  client_ = BuildContents(widget);
  Setup();
  BuildPendingParts();
  return true;
}

void Window::BuildPendingParts() {
  if (!partsPending_ || !widget_) return;
  partsPending_ = false;
  if (!iconName_.empty()) widget_->setWindowIcon(resources::LoadIcon(iconName_));
  if (!menu_) return;
  BuildMenu(widget_);
  // Where the bar turned out other than foreseen, the client area follows it.
  auto* bar = widget_->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  const int top = bar ? bar->height() : 0;
  if (surface_ && surface_->y() != top)
    surface_->setGeometry(0, top, widget_->width(), widget_->height() - top);
}

int Window::ClientTop() const {
  if (!menu_) return 0;
  // As a menu bar lays out its items: the tallest item, within the bar's
  // margins (items whose text starts with a backspace stand in the same bar).
  QStyle* style = QApplication::style();
  const QFont font = SystemFont();
  const QFontMetrics metrics(font);
  int item = 0;
  int depth = 0;
  for (const MenuEntry& entry : menu_->Entries) {
    if (entry.Kind == MenuEntry::EndPopup) --depth;
    const bool onBar =
        depth == 0 && (entry.Kind == MenuEntry::Popup || entry.Kind == MenuEntry::Item);
    if (entry.Kind == MenuEntry::Popup) ++depth;
    if (!onBar) continue;
    QString text = QString::fromUtf8(entry.Text);
    if (text.startsWith('\b')) text = text.mid(1).trimmed();
    QStyleOptionMenuItem option;
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.state = QStyle::State_Enabled;
    option.text = text;
    option.font = font;
    option.fontMetrics = metrics;
    option.palette = QApplication::palette();
    const QSize size = metrics.size(Qt::TextShowMnemonic, text);
    item = std::max(item, style->sizeFromContents(QStyle::CT_MenuBarItem, &option, size).height());
  }
  const int margins = 2 * (style->pixelMetric(QStyle::PM_MenuBarVMargin) +
                           style->pixelMetric(QStyle::PM_MenuBarPanelWidth));
  return item + margins;
}

QSize Window::FrameExtra() const {
  const int captionHeight = (style_ & kWsCaption) == kWsCaption ? kCaptionHeight : 0;
  return {2 * kBorder, 2 * kBorder + captionHeight};
}

QWidget* Window::BuildContents(QWidget* widget) {
  // The menu bar comes later (BuildPendingParts); its place is kept for it.
  const int top = ClientTop();
  surface_ = new Surface(widget, [this](DeviceContext& dc) { Paint(dc); });
  surface_->setGeometry(0, top, widget->width(), widget->height() - top);
  surface_->SetFocusChanged([this](bool focused) { ClientFocus(focused); });
  return surface_;
}

void Window::BuildMenu(QWidget* widget) {
  if (!menu_) return;
  auto* bar = new QMenuBar(widget);
  bar->setStyle(new MenuBarStyle(bar));
  bar->setFont(SystemFont());
  bool right = false;
  QMenu* popup = nullptr;
  for (const MenuEntry& entry : menu_->Entries) {
    switch (entry.Kind) {
      case MenuEntry::Popup:
        popup = bar->addMenu(QString::fromUtf8(entry.Text));
        popup->setFont(SystemFont());
        break;
      case MenuEntry::EndPopup:
        popup = nullptr;
        break;
      case MenuEntry::Separator:
        if (popup) popup->addSeparator();
        break;
      case MenuEntry::Item: {
        QString text = QString::fromUtf8(entry.Text);
        if (!popup && text.startsWith('\b')) {
          // A leading backspace puts the item at the right end of the menu bar;
          // it stays in the same bar, so that the keyboard reaches it.
          if (!right) bar->addSeparator();
          right = true;
          text = text.mid(1).trimmed();
        }
        if (const auto named = itemText_.find(entry.Command); named != itemText_.end())
          text = QString::fromStdString(named->second);
        QAction* action = popup ? popup->addAction(text) : bar->addAction(text);
        action->setData(entry.Command);
        action->setEnabled(MenuItemEnabled(entry.Command));
        if (const auto checked = itemChecked_.find(entry.Command); checked != itemChecked_.end()) {
          action->setCheckable(true);
          action->setChecked(checked->second);
        }
        if (entry.Shortcuts)
          action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(entry.Shortcuts)));
        const int command = entry.Command;
        QObject::connect(action, &QAction::triggered, widget,
                         [this, command] { Command(command); });
        break;
      }
    }
  }
  bar->setGeometry(0, 0, widget->width(), bar->sizeHint().height());
  bar->show();
}

QAction* Window::MenuAction(int command) const {
  auto* bar =
      widget_ ? widget_->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!bar) return nullptr;
  for (QAction* action : bar->findChildren<QAction*>())
    if (action->data().isValid() && action->data().toInt() == command) return action;
  return nullptr;
}

void Window::EnableMenuItem(int command, bool enabled) {
  itemEnabled_[command] = enabled;
  if (QAction* action = MenuAction(command)) action->setEnabled(enabled);
}

bool Window::MenuItemEnabled(int command) const {
  const auto it = itemEnabled_.find(command);
  return it == itemEnabled_.end() || it->second;
}

void Window::SetMenuItemText(int command, const std::string& text) {
  itemText_[command] = text;
  if (QAction* action = MenuAction(command)) action->setText(QString::fromStdString(text));
}

void Window::CheckMenuItem(int command, bool checked) {
  itemChecked_[command] = checked;
  if (QAction* action = MenuAction(command)) {
    action->setCheckable(true);
    action->setChecked(checked);
  }
}

int Window::TrackPopupMenu(const std::vector<int>& commands, QPoint at) {
  if (!widget_) return 0;
  QMenu popup(widget_);
  popup.setFont(SystemFont());
  for (const int command : commands) {
    if (command == 0) {
      popup.addSeparator();
      continue;
    }
    const QAction* item = MenuAction(command);
    if (!item) continue;
    // Copies, not the bar's own items: choosing one only names the command,
    // which then runs once the pop-up has gone.
    QAction* copy = popup.addAction(item->text());
    copy->setData(command);
    copy->setEnabled(item->isEnabled());
    copy->setCheckable(item->isCheckable());
    copy->setChecked(item->isChecked());
    if (!item->shortcuts().isEmpty()) copy->setShortcut(item->shortcuts().front());
  }
  const QWidget* client = Client() ? Client() : widget_.data();
  const QAction* chosen = popup.exec(client->mapToGlobal(at));
  return chosen ? chosen->data().toInt() : 0;
}

void Window::CreateChildren() {
  for (auto& child : children_) child->Create(*this);
}

void Window::Setup() {
  CreateChildren();
}

void Window::Show() {
  BuildPendingParts();
  if (widget_) widget_->show();
}

bool Window::CloseRequested() {
  if (destroying_) return true;
  if (!CanClose()) return false;
  destroying_ = true;
  // The widget goes once its close event is over; the object is told at once.
  QWidget* widget = widget_;
  widget_ = nullptr;
  client_ = nullptr;
  // The surface outlives this object until the event loop deletes it.
  if (surface_) surface_->SetFocusChanged({});
  surface_ = nullptr;
  if (widget) {
    widget->hide();
    widget->deleteLater();
  }
  if (Application* app = Application::Instance()) app->WindowDestroyed(this);
  return true;
}

bool Window::Close() {
  if (!widget_) return true;
  return widget_->close();
}

void Window::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (widget_) widget_->setWindowTitle(QString::fromStdString(caption));
}

QWidget* Window::Client() const {
  return client_ ? client_ : widget_.data();
}

Control* Window::ChildById(int id) const {
  for (const auto& child : children_)
    if (child->Id() == id) return child.get();
  return nullptr;
}

DeviceContext Window::GetDC() {
  return surface_->Context();
}

void Window::Invalidate() {
  if (surface_) surface_->Invalidate();
}

void Window::Command(int) {}
void Window::Notify(int, int) {}
void Window::GetWindowClass(WindowClass&) {}
void Window::Paint(DeviceContext&) {}
bool Window::KeyDown(int) {
  return false;
}
void Window::MouseWheel(int) {}
void Window::MouseDown(QPoint, Qt::MouseButton) {}
void Window::MouseDoubleClick(QPoint) {}
void Window::ContextMenuKey() {}
void Window::ClientFocus(bool) {}

}  // namespace fw
