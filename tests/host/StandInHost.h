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

  Document& Doc() override { return HeldDocument; }
  fw::Window& Owner() override { return Window; }
  void RedrawRows() override { ++Redraws; }
  void UpdateCaption() override { ++CaptionUpdates; }
  int ScrollPosition() const override { return Position; }
  void SetScrollPosition(int p) override { Position = p; }
  int TopRow() const override { return Position; }
  int CurrentRow() const override { return Current; }
  void SetCurrentRow(int row) override { Current = row; }
  TodayTexts GetToday() const override { return penwick::GetToday(today_); }
  void RunCommand(int command) override { CommandsRun.push_back(command); }

  Document HeldDocument;
  fw::Window Window{nullptr, "stand-in host"};
  int Position = 1;
  int Current = 0;
  int Redraws = 0;
  int CaptionUpdates = 0;
  std::vector<int> CommandsRun;

 private:
  CivilDate today_;
};

}  // namespace penwick::fixtures
