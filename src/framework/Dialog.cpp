#include "Dialog.h"

#include <algorithm>

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "ControlLabels.h"
#include "Controls.h"
#include "DialogUnits.h"
#include "Fonts.h"
#include "Placement.h"
#include "Resources.h"
#include "Styles.h"
#include "core/Assert.h"

namespace fw {

// The Qt widget of a Dialog: its keys and its close box go to the Dialog.
class DialogWidget : public QDialog {
 public:
  DialogWidget(Dialog* owner, QWidget* parent, Qt::WindowFlags flags)
      : QDialog(parent, flags), owner_(owner) {}

  void reject() override {
    if (!owner_->ended_) owner_->Notify(kIdCancel, kBnClicked);
  }
  void accept() override {
    if (!owner_->ended_) owner_->Notify(kIdOk, kBnClicked);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
      if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        owner_->KeyEnter();
        return;
      }
      if (event->key() == Qt::Key_Escape) {
        reject();
        return;
      }
    }
    QDialog::keyPressEvent(event);
  }

 private:
  Dialog* owner_;
};

Dialog::Dialog(Window* parent, std::string templateName)
    : Window(parent, std::string()), templateName_(std::move(templateName)) {}

ListBox* Dialog::ListBoxById(int id) const {
  return Child<ListBox>(id);
}
ComboBox* Dialog::ComboBoxById(int id) const {
  return Child<ComboBox>(id);
}
Edit* Dialog::EditById(int id) const {
  return Child<Edit>(id);
}
StaticText* Dialog::StaticById(int id) const {
  return Child<StaticText>(id);
}

void Dialog::BindText(int id, std::string& field, int size) {
  // The size counts the terminator: a field bound with less takes no text.
  PENWICK_ASSERT(size >= 2);
  PENWICK_ASSERT(std::none_of(bindings_.begin(), bindings_.end(),
                              [id](const Binding& bound) { return bound.Id == id; }));
  bindings_.push_back({id, &field, size});
}

bool Dialog::Create() {
  template_ = resources::FindDialog(templateName_);
  if (!template_) return false;
  SetStyle(template_->Style);
  if (template_->Caption) SetCaption(template_->Caption);
  return Window::Create();
}

QWidget* Dialog::MakeWidget(QWidget* parentWidget) {
  const Qt::WindowFlags flags = FrameHints(Style(), Qt::Dialog);
  // A window manager may keep a dialog of a hidden owner hidden too (a box
  // that runs before the main window is shown): such a dialog stands alone.
  if (parentWidget && !parentWidget->isVisible()) parentWidget = nullptr;
  auto* dialog = new DialogWidget(this, parentWidget, flags);
  dialog->setProperty("fwTemplate", QString::fromUtf8(template_->Name));
  dialog_ = dialog;
  return dialog;
}

QWidget* Dialog::BuildContents(QWidget* widget) {
  const QFont font = DialogFont(template_->FontName, template_->FontPoints);
  const BaseUnits units = BaseUnitsOf(font);
  widget->setFont(FittingFont(font, units));
  const QRect frame =
      DialogUnitsToPixels(template_->X, template_->Y, template_->Cx, template_->Cy, units);
  widget->setFixedSize(frame.size());
  // Placed relative to the parent's client area, as templates are; with no
  // parent on the screen (a box before the main window) in the middle of the
  // screen, where the main window will open.
  const Window* parent = Parent();
  if (parent && parent->Client() && parent->Widget()->isVisible()) {
    const auto place = [dialog = QPointer<QWidget>(widget),
                        client = QPointer<QWidget>(parent->Client()), at = frame.topLeft()] {
      if (dialog && client) dialog->move(client->mapToGlobal(at));
    };
    place();
    // An owner just shown stands where the window manager puts it only a
    // moment later: the dialog follows it there.
    if (!OnScreen(parent->Widget())) WhenOnScreen(parent->Widget(), place);
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    widget->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
  }

  if ((Style() & kWsCaption) != kWsCaption) {
    // Without a caption the dialog frame is all there is to tell it from its parent.
    auto* border = new QFrame(widget);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(3);
    border->setGeometry(widget->rect());
    border->lower();
  }

  for (const ControlTemplate& item : template_->Controls) {
    QRect geometry = DialogUnitsToPixels(item.X, item.Y, item.Cx, item.Cy, units);
    // An icon control takes the size of its icon.
    if (item.Kind == ControlKind::Icon) geometry.setSize({32, 32});
    const std::string text = item.Text ? item.Text : "";
    Control* made = nullptr;
    switch (item.Kind) {
      case ControlKind::Static:
        made = AddChild(std::make_unique<StaticText>(item.Id, geometry, item.Style));
        made->SetText(text);
        break;
      case ControlKind::Icon:
        made = AddChild(std::make_unique<IconControl>(item.Id, geometry, item.Style, text));
        break;
      case ControlKind::Edit:
        made = AddChild(std::make_unique<Edit>(item.Id, geometry, item.Style));
        made->SetText(text);
        break;
      case ControlKind::ListBox:
        made = AddChild(std::make_unique<ListBox>(item.Id, geometry, item.Style));
        break;
      case ControlKind::ComboBox:
        made = AddChild(std::make_unique<ComboBox>(item.Id, geometry, item.Style));
        break;
      case ControlKind::PushButton:
        made = AddChild(std::make_unique<PushButton>(item.Id, geometry, item.Style, text));
        break;
      case ControlKind::ScrollBar:
        made = AddChild(std::make_unique<ScrollBar>(item.Id, geometry, item.Style));
        break;
    }
    if (made && item.Name) made->SetName(item.Name);
  }
  return widget;
}

void Dialog::Setup() {
  CreateChildren();
  TransferToControls();
  FocusFirstField();
}

void Dialog::FocusFirstField() {
  // The first edit field that takes the tab key, its text selected so that
  // typing replaces what is offered; else the first control that takes it.
  Control* first = nullptr;
  for (const auto& child : Children()) {
    if (!(child->Style() & kWsTabStop) || !child->Widget()) continue;
    if (auto* edit = qobject_cast<QLineEdit*>(child->Widget())) {
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
      return;
    }
    if (!first) first = child.get();
  }
  if (first) first->Widget()->setFocus(Qt::OtherFocusReason);
}

void Dialog::TransferToControls() {
  for (const Binding& binding : bindings_) {
    Control* control = ChildById(binding.Id);
    // Each binding names a control of the template.
    PENWICK_ASSERT(control != nullptr);
    if (!control) continue;
    if (auto* edit = dynamic_cast<Edit*>(control)) edit->SetLimit(binding.Size - 1);
    control->SetText(*binding.Field);
  }
}

void Dialog::TransferFromControls() {
  for (const Binding& binding : bindings_)
    if (Control* control = ChildById(binding.Id)) *binding.Field = control->Text();
}

void Dialog::NameControl(int id, std::string name) {
  names_.emplace_back(id, std::move(name));
}

void Dialog::ApplyControlNames() {
  for (const auto& [id, name] : names_)
    if (Control* control = ChildById(id)) control->SetAccessibleName(name);
  // Once every control exists, those a derived dialog makes in code included.
  std::vector<LabelPiece> pieces;
  std::vector<Control*> controls;
  for (const auto& child : Children()) {
    if (!child->Widget() || dynamic_cast<IconControl*>(child.get())) continue;
    auto* text = dynamic_cast<StaticText*>(child.get());
    pieces.push_back({child->Widget()->geometry(), text != nullptr,
                      text ? QString::fromStdString(text->Text()) : QString()});
    controls.push_back(child.get());
  }
  // The dialog is named by its heading, as a sighted user reads it first
  // ("Enter CHECK Data"); one without a heading keeps its caption as name.
  if (const QString heading = Heading(pieces); !heading.isEmpty())
    dialog_->setAccessibleName(heading);
  const std::vector<ControlLabel> labels = LabelControls(pieces);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    Control* control = controls[i];
    // Buttons and texts say what they show; a name the program gave stays.
    if (!control || pieces[i].IsText || dynamic_cast<PushButton*>(control) ||
        control->HasAccessibleName())
      continue;
    QWidget* widget = control->Widget();
    widget->setAccessibleName(labels[i].Name);
    widget->setAccessibleDescription(labels[i].Description);
    // The label relation.
    if (labels[i].By >= 0)
      if (auto* label = qobject_cast<QLabel*>(controls[std::size_t(labels[i].By)]->Widget()))
        label->setBuddy(widget);
  }
}

QString Dialog::Heading(const std::vector<LabelPiece>& pieces) {
  // The text above every other control (icons aside): none where two stand
  // side by side at the top, as the headings of two lists do.
  const LabelPiece* top = nullptr;
  bool alone = false;
  for (const LabelPiece& piece : pieces) {
    if (top && piece.Rect.top() == top->Rect.top()) alone = false;
    if (top && piece.Rect.top() >= top->Rect.top()) continue;
    top = &piece;
    alone = true;
  }
  if (!top || !alone || !top->IsText) return {};
  return QString(top->Text).replace("\r\n", " ").simplified();
}

int Dialog::RunModal() {
  if (!dialog_) return kIdCancel;
  ApplyControlNames();
  // An X window manager may not give the keyboard to a dialog without a
  // caption by itself. Under Wayland every window asks once as it is shown
  // (WaylandActivation.h): asking again would be a second activation request,
  // one a compositor may take as a call for attention.
  const bool asksForKeyboard = QGuiApplication::platformName() != "wayland";
  QTimer::singleShot(0, dialog_, [this, dialog = dialog_, asksForKeyboard] {
    if (asksForKeyboard) {
      dialog->raise();
      dialog->activateWindow();
    }
    // A window that was not active when the field took the focus (a message
    // box had it) gives its first field the focus once it becomes active.
    if (Edit* chosen = focusId_ ? EditById(focusId_) : nullptr) chosen->SelectAll();
    // The focus is shown from the start, as after a Tab: the style draws it
    // on a drop-down list only once the keyboard has moved it.
    dialog->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = dialog->focusWidget()) focus->update();
  });
  dialog_->exec();
  return ended_ ? result_ : kIdCancel;
}

void Dialog::EndDialog(int result) {
  if (ended_) return;
  ended_ = true;
  result_ = result;
  if (dialog_) dialog_->done(result);
}

void Dialog::Notify(int controlId, int code) {
  if (code != kBnClicked) return;
  if (controlId == kIdOk)
    Ok();
  else if (controlId == kIdCancel)
    Cancel();
}

void Dialog::Ok() {
  if (!CanClose()) return;
  TransferFromControls();
  EndDialog(kIdOk);
}

void Dialog::Cancel() {
  EndDialog(kIdCancel);
}

void Dialog::KeyEnter() {
  // A focused button is pressed; otherwise the default button, or OK when there is none.
  int id = kIdOk;
  for (const auto& child : Children())
    if (auto* button = dynamic_cast<PushButton*>(child.get()); button && button->IsDefault())
      id = button->Id();
  if (QWidget* focus = dialog_ ? dialog_->focusWidget() : nullptr) {
    const QVariant focusedId = focus->property("fwControlId");
    if (auto* button = focusedId.isValid() ? Child<PushButton>(focusedId.toInt()) : nullptr)
      id = button->Id();
  }
  Notify(id, kBnClicked);
}

}  // namespace fw
