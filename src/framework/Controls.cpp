#include "Controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QValidator>

#include <algorithm>

#include "ButtonFocusStyle.h"
#include "Resources.h"
#include "ShownText.h"
#include "Styles.h"
#include "Window.h"

namespace fw {
namespace {

// A single-line field never holds a line break or another control character:
// a pasted or dropped text is taken as one line, each line break (CR LF, CR or
// LF) and each other control character (a tab, a NUL, an escape...) becoming
// one blank, as desktop text fields do with line breaks. Qt's line edit would
// keep them, and a stored text must never hold one.
class SingleLine : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    const auto isControl = [](QChar c) { return c.category() == QChar::Other_Control; };
    if (std::none_of(input.begin(), input.end(), isControl)) return Acceptable;
    QString joined;
    joined.reserve(input.size());
    int newPos = pos;
    for (int i = 0; i < input.size(); ++i) {
      const QChar c = input[i];
      if (c == QLatin1Char('\r') && i + 1 < input.size() && input[i + 1] == QLatin1Char('\n')) {
        if (i < pos) --newPos;  // the pair becomes one blank
        continue;
      }
      joined += isControl(c) ? QChar(QLatin1Char(' ')) : c;
    }
    input = joined;
    pos = std::clamp(newPos, 0, static_cast<int>(input.size()));
    return Acceptable;
  }
};

// A focused button shows its focus as the classic desktop draws it, a dotted
// rectangle around its caption: the style's own sign of focus is the same
// frame it gives the default button, so that one could not tell which button
// Enter or Space would press.
class FocusedButtonStyle : public QProxyStyle {
 public:
  // The style's frame is kept for the default button alone: after a Tab it
  // would draw it round the focused button too.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != PE_PanelButtonCommand || !button || !(option->state & State_HasFocus)) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    QStyleOptionButton unfocused = *button;
    unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonLabel || !button || !(option->state & State_HasFocus)) return;
    QRect around = option->fontMetrics.boundingRect(option->rect, Qt::AlignCenter, button->text)
                       .adjusted(-3, -1, 2, 0)
                       .intersected(option->rect.adjusted(0, 0, -1, -1));
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(around);
    painter->restore();
  }

  // One for all the buttons of the run, going with the application.
  static QStyle* Instance() {
    static QPointer<FocusedButtonStyle> style;
    if (!style) {
      style = new FocusedButtonStyle;
      style->setParent(qApp);
    }
    return style;
  }
};

}  // namespace

QStyle* ButtonFocusStyle() {
  return FocusedButtonStyle::Instance();
}

Control::~Control() {
  delete widget_.data();
}

void Control::Create(Window& parent) {
  if (widget_) return;
  parent_ = &parent;
  QWidget* widget = MakeWidget(parent.Client());
  widget->setProperty("fwControlId", id_);
  if (!name_.empty()) widget->setProperty("fwControlName", QString::fromStdString(name_));
  widget->setGeometry(Placement(geometry_, widget->sizeHint()));
  if (style_ & kWsTabStop) widget->setFocusPolicy(Qt::StrongFocus);
  if (!accessibleName_.empty()) widget->setAccessibleName(QString::fromStdString(accessibleName_));
  widget->show();
  widget_ = widget;
}

void Control::SetAccessibleName(const std::string& name) {
  accessibleName_ = name;
  if (widget_) widget_->setAccessibleName(QString::fromStdString(name));
}

QRect Control::Placement(QRect requested, QSize natural) const {
  if (requested.width() <= 0) requested.setWidth(natural.width());
  if (requested.height() <= 0) requested.setHeight(natural.height());
  return requested;
}

std::string Control::Text() const {
  return {};
}
void Control::SetText(const std::string&) {}

void Control::NotifyParent(int code) {
  if (parent_) parent_->Notify(id_, code);
}

QWidget* StaticText::MakeWidget(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  const unsigned align = Style() & kSsKindMask;
  label->setAlignment(Qt::AlignTop | (align == kSsCenter  ? Qt::AlignHCenter
                                      : align == kSsRight ? Qt::AlignRight
                                                          : Qt::AlignLeft));
  if (Style() & kWsBorder) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setMargin(2);
  }
  label->setText(ShownText(text_));
  label->setProperty("fwText", QString::fromStdString(text_));
  return label;
}

void StaticText::SetText(const std::string& text) {
  text_ = text;
  if (auto* label = qobject_cast<QLabel*>(Widget())) {
    label->setText(ShownText(text));
    label->setProperty("fwText", QString::fromStdString(text));
  }
}

QWidget* IconControl::MakeWidget(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(resources::LoadIconPixmap(iconName_, 32));
  label->setAccessibleName(QString::fromStdString(iconName_));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QWidget* PushButton::MakeWidget(QWidget* parent) {
  auto* button = new QPushButton(QString::fromStdString(caption_), parent);
  button->setStyle(FocusedButtonStyle::Instance());
  // The dialog, not Qt, decides what Enter presses.
  button->setAutoDefault(false);
  button->setDefault(IsDefault());
  QObject::connect(button, &QPushButton::clicked, button, [this] { NotifyParent(kBnClicked); });
  return button;
}

bool PushButton::IsDefault() const {
  return (Style() & kBsKindMask) == kBsDefPushButton;
}

void PushButton::SetText(const std::string& text) {
  caption_ = text;
  if (auto* button = qobject_cast<QPushButton*>(Widget()))
    button->setText(QString::fromStdString(text));
}

QLineEdit* Edit::LineEdit() const {
  return qobject_cast<QLineEdit*>(Widget());
}

QWidget* Edit::MakeWidget(QWidget* parent) {
  auto* line = new QLineEdit(parent);
  line->setValidator(new SingleLine(line));
  line->setFrame(true);
  line->setTextMargins(0, 0, 0, 0);
  if (limit_ > 0) line->setMaxLength(limit_);
  line->setText(QString::fromStdString(pending_));
  return line;
}

void Edit::SetLimit(int limit) {
  limit_ = limit;
  if (QLineEdit* line = LineEdit()) line->setMaxLength(limit > 0 ? limit : 32767);
}

std::string Edit::Text() const {
  if (QLineEdit* line = LineEdit()) return line->text().toStdString();
  return pending_;
}

void Edit::SetText(const std::string& text) {
  pending_ = text;
  if (QLineEdit* line = LineEdit()) line->setText(QString::fromStdString(text));
}

void Edit::SelectAll() {
  if (QLineEdit* line = LineEdit()) {
    line->setFocus(Qt::OtherFocusReason);
    line->selectAll();
  }
}

}  // namespace fw
