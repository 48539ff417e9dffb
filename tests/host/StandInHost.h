#pragma once
// A host for commands and dialogs under test: a window of its own to own
// their dialogs, a document, a fixed today, and a record of what was asked
// of the window (redraws, caption updates, commands run by number).

#include <vector>

#include "core/Today.h"
#include "document/Document.h"
#include "framework/Window.h"
#include "host/CommandHost.h"

namespace penwick::fixtures {

class StandInHost : public CommandHost {
 public:
  explicit StandInHost(CivilDate today) : today_(today) {}

  Document& Doc() override { return heldDocument; }
  fw::Window& Owner() override { return window; }
  void RedrawRows() override { ++redraws; }
  void UpdateCaption() override { ++captionUpdates; }
  int ScrollPosition() const override { return position; }
  void SetScrollPosition(int p) override { position = p; }
  int TopRow() const override { return position; }
  int CurrentRow() const override { return current; }
  void SetCurrentRow(int row) override { current = row; }
  TodayTexts GetToday() const override { return penwick::GetToday(today_); }
  void RunCommand(int command) override { commandsRun.push_back(command); }

  Document heldDocument;
  fw::Window window{nullptr, "stand-in host"};
  int position = 1;
  int current = 0;
  int redraws = 0;
  int captionUpdates = 0;
  std::vector<int> commandsRun;

 private:
  CivilDate today_;
};

}  // namespace penwick::fixtures
