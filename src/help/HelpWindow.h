#pragma once
// A help window: a modeless popup beside the main window with the list of help
// topics, Help and Cancel, and a text area showing the chosen topic's text.
// Each HELP! command opens a further, independent one.

#include <string>

#include "framework/Window.h"

namespace fw {
class ListBox;
class TextView;
}  // namespace fw

namespace penwick {

class HelpWindow : public fw::Window {
 public:
  explicit HelpWindow(fw::Window* parent);

  void Notify(int controlId, int code) override;
  // Shows the text of the topic named exactly `name` (case counts), and,
  // while a screen reader is running, gives the text the focus, so that it
  // reads it; an unknown name leaves the text area as it is.
  virtual void ShowTopic(const std::string& name);

 protected:
  void Setup() override;
  // Enter presses the focused button, elsewhere Help (so Enter on a topic
  // shows it); Escape closes the window, as Cancel does.
  bool KeyDown(int key) override;

 private:
  void ShowSelectedTopic();

  fw::ListBox* topicList_;
  fw::TextView* topicText_;
};

}  // namespace penwick
