#include <QWidget>
#include <memory>

#include "ChartCommands.h"
#include "ChartWindow.h"
#include "framework/Application.h"
#include "host/CommandHost.h"

namespace penwick {
namespace {

ChartWindow* OpenChart() {
  for (fw::Window* window : fw::Application::Instance()->ModelessWindows())
    if (auto* chart = dynamic_cast<ChartWindow*>(window)) return chart;
  return nullptr;
}

}  // namespace

void BalanceChart(CommandHost& host) {
  if (ChartWindow* chart = OpenChart()) {
    chart->Refresh();
    chart->Widget()->raise();
    chart->Widget()->activateWindow();
    return;
  }
  // The framework frees the window when it closes and closes it with the main window.
  fw::Application::Instance()->MakeWindow(std::make_unique<ChartWindow>(host));
}

void RefreshBalanceCharts() {
  if (!fw::Application::Instance()) return;
  for (fw::Window* window : fw::Application::Instance()->ModelessWindows())
    if (auto* chart = dynamic_cast<ChartWindow*>(window)) chart->Refresh();
}

}  // namespace penwick
