#include "MessageBox.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include "ButtonFocusStyle.h"
#include "ShownText.h"
#include "Styles.h"
#include "Window.h"

namespace fw {

int MessageBox(Window* owner, const std::string& text, const std::string& caption, unsigned flags) {
  QMessageBox box(owner ? owner->Widget() : nullptr);
  // A caption and a system menu, whose close box answers as Escape does.
  box.setWindowFlags(FrameHints(kWsPopup | kWsCaption | kWsSysMenu, Qt::Dialog));
  box.setWindowTitle(QString::fromStdString(caption));
  box.setText(ShownText(text));
  box.setTextFormat(Qt::PlainText);
  box.setProperty("fwText", QString::fromStdString(text));
  box.setProperty("fwCaption", QString::fromStdString(caption));

  const unsigned icon = flags & kMbIconMask;
  box.setIcon(icon == kMbIconQuestion      ? QMessageBox::Question
              : icon == kMbIconExclamation ? QMessageBox::Warning
              : icon == kMbIconInformation ? QMessageBox::Information
                                           : QMessageBox::NoIcon);

  struct Choice {
    QMessageBox::StandardButton Button;
    int Answer;
    const char* Name;  // for tests and tools, as a template's control has one
  };
  std::vector<Choice> choices;
  switch (flags & kMbButtonsMask) {
    case kMbYesNoCancel:
      choices = {{QMessageBox::Yes, kIdYes, "Yes"},
                 {QMessageBox::No, kIdNo, "No"},
                 {QMessageBox::Cancel, kIdCancel, "Cancel"}};
      break;
    case kMbYesNo:
      choices = {{QMessageBox::Yes, kIdYes, "Yes"}, {QMessageBox::No, kIdNo, "No"}};
      break;
    default:
      choices = {{QMessageBox::Ok, kIdOk, "OK"}};
      break;
  }
  for (const Choice& choice : choices) {
    QPushButton* button = box.addButton(choice.Button);
    button->setProperty("fwControlId", choice.Answer);
    button->setProperty("fwControlName", QString::fromUtf8(choice.Name));
    button->setStyle(ButtonFocusStyle());
  }
  const std::size_t defaultChoice = (flags & kMbDefButton2) && choices.size() > 1 ? 1 : 0;
  box.setDefaultButton(choices[defaultChoice].Button);
  // Escape answers Cancel, or the only button of an OK box; in a Yes/No box
  // Qt takes No for it, which is also what the close box answers there.
  if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
    box.setEscapeButton(cancel);
  else if (choices.size() == 1)
    box.setEscapeButton(box.button(QMessageBox::Ok));

  // A short text would make a box too narrow for its caption ("RECONCILE"
  // over "Cancelled"): a row of its own holds the box open to the caption's room.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(CaptionRoom(caption), 0, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());

  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  if (!clicked) return (flags & kMbButtonsMask) == kMbYesNo ? kIdNo : kIdCancel;
  return clicked->property("fwControlId").toInt();
}

}  // namespace fw
