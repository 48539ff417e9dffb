#include <QPlainTextEdit>

#include "Controls.h"
#include "ShownText.h"
#include "Styles.h"

namespace fw {

QWidget* TextView::MakeWidget(QWidget* parent) {
  auto* view = new QPlainTextEdit(parent);
  view->setReadOnly(true);
  // Read-only Qt texts take no keys; the caret lets the keys and a screen
  // reader go through the lines.
  view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  view->setFrameStyle((Style() & kWsBorder ? QFrame::Box : QFrame::NoFrame) | QFrame::Plain);
  view->setTabChangesFocus(true);
  view->setPlainText(ShownText(text_));
  view->setProperty("fwText", QString::fromStdString(text_));
  return view;
}

void TextView::SetText(const std::string& text) {
  text_ = text;
  if (auto* view = qobject_cast<QPlainTextEdit*>(Widget())) {
    view->setPlainText(ShownText(text));
    view->setProperty("fwText", QString::fromStdString(text));
  }
}

}  // namespace fw
