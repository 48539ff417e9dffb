#include "HelpWindow.h"

#include <QAccessible>
#include <QRect>
#include <QWidget>
#include <cstddef>
#include <memory>

#include "HelpCommands.h"
#include "HelpTopics.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Placement.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"

namespace penwick {
namespace {

constexpr int kTopicListId = 201;
constexpr int kHelpButtonId = 202;
constexpr int kCancelButtonId = 203;
constexpr int kTopicTextId = 204;
constexpr int kLabelId = 205;

// The selected name is read into a buffer of this size; every name is shorter
// (the classic 25 were too few for "Transaction|Delete Deposit").
constexpr std::size_t kTopicNameSize = 32;

}  // namespace

HelpWindow::HelpWindow(fw::Window* parent) : fw::Window(parent, "Penwick - Help!!") {
  SetStyle(fw::kWsPopup | fw::kWsVisible | fw::kWsCaption | fw::kWsSysMenu);
  SetSize(300, 400);
  // Creation order is also the tab order. The list is not sorted: the topics
  // stay in the order they are added.
  topicList_ =
      AddChild(std::make_unique<fw::ListBox>(kTopicListId, QRect(20, 20, 180, 80),
                                             fw::kWsChild | fw::kWsVisible | fw::kWsBorder |
                                                 fw::kWsVScroll | fw::kLbsNotify | fw::kWsTabStop));
  topicList_->SetName("Topics");
  AddChild(std::make_unique<fw::PushButton>(kHelpButtonId, QRect(220, 20, 60, 30),
                                            fw::kWsChild | fw::kWsVisible | fw::kBsDefPushButton,
                                            "Help"))
      ->SetName("Help");
  AddChild(std::make_unique<fw::PushButton>(kCancelButtonId, QRect(220, 70, 60, 30),
                                            fw::kWsChild | fw::kWsVisible | fw::kBsPushButton,
                                            "Cancel"))
      ->SetName("Cancel");
  topicText_ = AddChild(std::make_unique<fw::TextView>(
      kTopicTextId, QRect(20, 130, 260, 220),
      fw::kWsChild | fw::kWsVisible | fw::kWsBorder | fw::kWsTabStop));
  topicList_->SetAccessibleName("Topics");
  topicText_->SetAccessibleName("Help Information");
  topicText_->SetName("TopicText");
  fw::StaticText* label = AddChild(std::make_unique<fw::StaticText>(
      kLabelId, QRect(20, 110, 160, 20), fw::kWsChild | fw::kWsVisible | fw::kSsLeft));
  label->SetText("Help Information:");
  label->SetName("Label");
}

void HelpWindow::Setup() {
  fw::Window::Setup();
  // Over the main window, where the user looks, not at the screen's corner.
  if (Parent()) fw::PlaceOver(Widget(), Parent()->Widget());
  for (const HelpTopic& topic : kHelpTopics) topicList_->Add(std::string(topic.Name));
  topicList_->Select(0);
}

bool HelpWindow::KeyDown(int key) {
  if (key == Qt::Key_Escape) {
    Notify(kCancelButtonId, fw::kBnClicked);
    return true;
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  // The default button, Help, takes Enter itself when it has the focus.
  const fw::Control* cancel = ChildById(kCancelButtonId);
  const bool onCancel = cancel && cancel->Widget() && cancel->Widget()->hasFocus();
  Notify(onCancel ? kCancelButtonId : kHelpButtonId, fw::kBnClicked);
  return true;
}

void HelpWindow::Notify(int controlId, int code) {
  if ((controlId == kTopicListId && code == fw::kLbnDblClk) ||
      (controlId == kHelpButtonId && code == fw::kBnClicked)) {
    ShowSelectedTopic();
  } else if (controlId == kCancelButtonId && code == fw::kBnClicked) {
    Close();
  } else {
    fw::Window::Notify(controlId, code);
  }
}

void HelpWindow::ShowSelectedTopic() {
  std::string name = topicList_->ItemText(topicList_->Selected());
  if (name.size() >= kTopicNameSize) name.resize(kTopicNameSize - 1);
  ShowTopic(name);
}

void HelpWindow::ShowTopic(const std::string& name) {
  for (const HelpTopic& topic : kHelpTopics) {
    if (topic.Name == name) {
      // Qt tells a screen reader of no text but the focused one's. Without
      // one the focus stays, so that the keys go on through the topics.
      // A topic chosen through the screen reader's action may leave the
      // window inactive, where the focus would not show. The focus comes
      // first: the new text's caret, told before it, would take the reader
      // there unannounced.
      if (QWidget* text = topicText_->Widget(); text && QAccessible::isActive()) {
        Widget()->activateWindow();
        text->setFocus(Qt::OtherFocusReason);
      }
      topicText_->SetText(std::string(topic.Text));
      return;
    }
  }
}

void ShowHelp(CommandHost& host) {
  // The framework frees the window when it closes and closes it with the main window.
  fw::Application::Instance()->MakeWindow(std::make_unique<HelpWindow>(&host.Owner()));
}

}  // namespace penwick
