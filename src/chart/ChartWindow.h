#pragma once
// The balance chart's window: a modeless popup over the main window that
// draws the register's running balance over its dates (ChartDrawing.h),
// redrawn as the register changes, in place and at its size. A screen
// reader reads it as a table of date and balance, one line a point. Escape
// closes it, as its close box does.

#include <QString>

#include "BalanceSeries.h"
#include "framework/Window.h"

namespace penwick {

class CommandHost;

class ChartWindow : public fw::Window {
 public:
  explicit ChartWindow(CommandHost& host);

  // Reads the register again and redraws, when the window is open.
  void Refresh();
  const BalanceSeries& Series() const { return series_; }

 protected:
  void Setup() override;
  void Paint(fw::DeviceContext& dc) override;
  bool KeyDown(int key) override;

 private:
  // "Penwick - Balance Chart", and how many rows without a date were left out.
  void ShowCaption();
  void TellScreenReaders();

  CommandHost& host_;
  BalanceSeries series_;
  int tableRows_ = -1;  // of the accessible table attached last
};

// The caption for `undated` rows left out.
[[nodiscard]] std::string ChartCaption(int undated);

}  // namespace penwick
