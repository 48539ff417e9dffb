#include "Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QValidator>

#include <algorithm>

#include "Resources.h"
#include "ShownText.h"
#include "Styles.h"
#include "Window.h"

namespace fw {
namespace {

QString fromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// Where a sorted list or combo box puts `item`: after the items it does not
// sort before, ignoring case, as the classic controls insert.
template <class TextAt>
int sortedPlace(int count, TextAt textAt, const QString& item) {
  int index = 0;
  while (index < count && QString::compare(textAt(index), item, Qt::CaseInsensitive) <= 0) ++index;
  return index;
}

// A single-line field never holds a line break: a pasted or dropped text is
// taken as one line, each line break (CR LF, CR or LF) becoming one blank, as
// desktop text fields do. Qt's line edit would keep them.
class SingleLine : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    if (!input.contains(QLatin1Char('\n')) && !input.contains(QLatin1Char('\r'))) return Acceptable;
    QString joined;
    joined.reserve(input.size());
    int newPos = pos;
    for (int i = 0; i < input.size(); ++i) {
      const QChar c = input[i];
      if (c == QLatin1Char('\r') && i + 1 < input.size() && input[i + 1] == QLatin1Char('\n')) {
        if (i < pos) --newPos;  // the pair becomes one blank
        continue;
      }
      joined += c == QLatin1Char('\r') || c == QLatin1Char('\n') ? QChar(QLatin1Char(' ')) : c;
    }
    input = joined;
    pos = std::clamp(newPos, 0, static_cast<int>(input.size()));
    return Acceptable;
  }
};

}  // namespace

Control::~Control() {
  delete widget_.data();
}

void Control::Create(Window& parent) {
  if (widget_) return;
  parent_ = &parent;
  QWidget* widget = MakeWidget(parent.Client());
  widget->setProperty("fwControlId", id_);
  widget->setGeometry(Placement(geometry_, widget->sizeHint()));
  if (style_ & WsTabStop) widget->setFocusPolicy(Qt::StrongFocus);
  if (!accessibleName_.empty()) widget->setAccessibleName(fromUtf8(accessibleName_));
  widget->show();
  widget_ = widget;
}

void Control::SetAccessibleName(const std::string& name) {
  accessibleName_ = name;
  if (widget_) widget_->setAccessibleName(fromUtf8(name));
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

// Static text.

QWidget* StaticText::MakeWidget(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  const unsigned align = Style() & 0x3u;
  label->setAlignment(Qt::AlignTop | (align == SsCenter  ? Qt::AlignHCenter
                                      : align == SsRight ? Qt::AlignRight
                                                         : Qt::AlignLeft));
  if (Style() & WsBorder) {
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

// Icon.

QWidget* IconControl::MakeWidget(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(resources::LoadIconPixmap(iconName_, 32));
  label->setAccessibleName(fromUtf8(iconName_));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// Push button.

QWidget* PushButton::MakeWidget(QWidget* parent) {
  auto* button = new QPushButton(fromUtf8(caption_), parent);
  // The dialog, not Qt, decides what Enter presses.
  button->setAutoDefault(false);
  button->setDefault(IsDefault());
  QObject::connect(button, &QPushButton::clicked, button, [this] { NotifyParent(BnClicked); });
  return button;
}

bool PushButton::IsDefault() const {
  return (Style() & 0xFu) == BsDefPushButton;
}

void PushButton::SetText(const std::string& text) {
  caption_ = text;
  if (auto* button = qobject_cast<QPushButton*>(Widget())) button->setText(fromUtf8(text));
}

// Edit field.

QLineEdit* Edit::LineEdit() const {
  return qobject_cast<QLineEdit*>(Widget());
}

QWidget* Edit::MakeWidget(QWidget* parent) {
  auto* line = new QLineEdit(parent);
  line->setValidator(new SingleLine(line));
  line->setFrame(true);
  line->setTextMargins(0, 0, 0, 0);
  if (limit_ > 0) line->setMaxLength(limit_);
  line->setText(fromUtf8(pending_));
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
  if (QLineEdit* line = LineEdit()) line->setText(fromUtf8(text));
}

// List box.

QListWidget* ListBox::ListWidget() const {
  return qobject_cast<QListWidget*>(Widget());
}

QWidget* ListBox::MakeWidget(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setVerticalScrollBarPolicy((Style() & WsVScroll) ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setFrameShape((Style() & WsBorder) ? QFrame::Box : QFrame::NoFrame);
  list->setUniformItemSizes(true);
  if (Style() & LbsNotify) {
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [this](QListWidgetItem*) { NotifyParent(LbnDblClk); });
    // After the selection has moved, so that the parent reads the new one: Qt
    // moves the current row before it selects it.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] {
      if (!changing_) NotifyParent(LbnSelChange);
    });
  }
  return list;
}

bool ListBox::Sorted() const {
  return Style() & LbsSort;
}

int ListBox::Add(const std::string& text) {
  return Add(text, 0);
}

int ListBox::Add(const std::string& text, int data) {
  QListWidget* widget = ListWidget();
  if (!widget) return -1;
  const QString item = fromUtf8(text);
  const int index =
      Sorted() ? sortedPlace(
                     widget->count(), [widget](int i) { return widget->item(i)->text(); }, item)
               : widget->count();
  auto* entry = new QListWidgetItem(item);
  entry->setData(Qt::UserRole, data);
  changing_ = true;
  widget->insertItem(index, entry);
  changing_ = false;
  return index;
}

int ListBox::ItemData(int index) const {
  QListWidget* widget = ListWidget();
  if (!widget || index < 0 || index >= widget->count()) return -1;
  return widget->item(index)->data(Qt::UserRole).toInt();
}

bool ListBox::Delete(int index) {
  QListWidget* widget = ListWidget();
  if (!widget || index < 0 || index >= widget->count()) return false;
  changing_ = true;
  delete widget->takeItem(index);
  changing_ = false;
  return true;
}

int ListBox::Count() const {
  return ListWidget() ? ListWidget()->count() : 0;
}

int ListBox::Selected() const {
  QListWidget* widget = ListWidget();
  if (!widget) return -1;
  const auto selected = widget->selectedItems();
  return selected.isEmpty() ? -1 : widget->row(selected.front());
}

void ListBox::Select(int index) {
  if (QListWidget* widget = ListWidget()) {
    changing_ = true;
    widget->setCurrentRow(index);
    changing_ = false;
  }
}

std::string ListBox::ItemText(int index) const {
  QListWidget* widget = ListWidget();
  if (!widget || index < 0 || index >= widget->count()) return {};
  return widget->item(index)->text().toStdString();
}

// Combo box.

QComboBox* ComboBox::ComboWidget() const {
  return qobject_cast<QComboBox*>(Widget());
}

QWidget* ComboBox::MakeWidget(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(false);
  combo->setMaxVisibleItems(8);
  QObject::connect(combo, &QComboBox::activated, combo,
                   [this](int) { NotifyParent(CbnSelChange); });
  return combo;
}

QRect ComboBox::Placement(QRect requested, QSize natural) const {
  requested.setHeight(natural.height());
  if (requested.width() <= 0) requested.setWidth(natural.width());
  return requested;
}

int ComboBox::Add(const std::string& text) {
  QComboBox* widget = ComboWidget();
  if (!widget) return -1;
  const QString item = fromUtf8(text);
  const int index = (Style() & CbsSort) ? sortedPlace(
                                              widget->count(),
                                              [widget](int i) { return widget->itemText(i); }, item)
                                        : widget->count();
  const QSignalBlocker block(widget);
  widget->insertItem(index, item);
  if (widget->count() == 1) widget->setCurrentIndex(-1);
  return index;
}

bool ComboBox::Delete(int index) {
  QComboBox* widget = ComboWidget();
  if (!widget || index < 0 || index >= widget->count()) return false;
  const QSignalBlocker block(widget);
  widget->removeItem(index);
  return true;
}

int ComboBox::Count() const {
  return ComboWidget() ? ComboWidget()->count() : 0;
}

int ComboBox::SelectString(const std::string& prefix) {
  QComboBox* widget = ComboWidget();
  if (!widget) return -1;
  const QString start = fromUtf8(prefix);
  const QSignalBlocker block(widget);
  for (int i = 0; i < widget->count(); ++i) {
    if (widget->itemText(i).startsWith(start, Qt::CaseInsensitive)) {
      widget->setCurrentIndex(i);
      return i;
    }
  }
  return -1;
}

void ComboBox::Select(int index) {
  QComboBox* widget = ComboWidget();
  if (!widget || index < -1 || index >= widget->count()) return;
  const QSignalBlocker block(widget);
  widget->setCurrentIndex(index);
}

int ComboBox::Selected() const {
  return ComboWidget() ? ComboWidget()->currentIndex() : -1;
}

std::string ComboBox::ItemText(int index) const {
  QComboBox* widget = ComboWidget();
  if (!widget || index < 0 || index >= widget->count()) return {};
  return widget->itemText(index).toStdString();
}

// Scroll bar.

QScrollBar* ScrollBar::BarWidget() const {
  return qobject_cast<QScrollBar*>(Widget());
}

QWidget* ScrollBar::MakeWidget(QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Vertical, parent);
  bar->setRange(minimum_, maximum_);
  bar->setSingleStep(1);
  bar->setPageStep(10);
  bar->setValue(position_);
  bar->setTracking(true);
  // The position is read while the action is under way, before Qt commits it.
  QObject::connect(bar, &QScrollBar::actionTriggered, bar, [this](int) { UserMoved(); });
  QObject::connect(bar, &QScrollBar::sliderReleased, bar, [this] { UserMoved(); });
  // Moves that are no action, such as the bar's own "Scroll here"; the
  // program's SetPosition blocks this signal.
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int value) {
    if (told_ != value) UserMoved();
  });
  if (Style() & WsVisible) bar->show();
  return bar;
}

void ScrollBar::UserMoved() {
  told_ = Position();
  NotifyParent(SbNotify);
}

void ScrollBar::Scroll(Action action) {
  static constexpr QAbstractSlider::SliderAction kActions[] = {
      QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderSingleStepAdd,
      QAbstractSlider::SliderPageStepSub,   QAbstractSlider::SliderPageStepAdd,
      QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum,
  };
  if (QScrollBar* widget = BarWidget()) widget->triggerAction(kActions[int(action)]);
}

void ScrollBar::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = std::clamp(position_, minimum_, maximum_);
  told_.reset();
  if (QScrollBar* widget = BarWidget()) {
    const QSignalBlocker block(widget);
    widget->setRange(minimum, maximum);
  }
}

void ScrollBar::SetPosition(int position) {
  position_ = std::clamp(position, minimum_, maximum_);
  told_.reset();
  if (QScrollBar* widget = BarWidget()) {
    const QSignalBlocker block(widget);
    widget->setValue(position_);
  }
}

int ScrollBar::Position() const {
  if (QScrollBar* widget = BarWidget()) return widget->sliderPosition();
  return position_;
}

}  // namespace fw
