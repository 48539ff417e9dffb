/*
 * Backs the setup call of the built-in CUPS driver. The destination's choices are read from the
 * scheduler and reduced to option pairs; with kDmPrompt a dialog is shown on them and the result
 * stored, and with kDmCopy the pairs go to the caller's record. The mode bits are independent, so
 * a call without kDmPrompt just reports the current settings.
 */
#include "CupsDriver.h"

#include <memory>

#include "CupsDestOptions.h"
#include "CupsSetupDialog.h"
#include "PrinterDevice.h"
#include "SchedulerMessages.h"
#include "framework/Application.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"

namespace printer {

using fw::Application;
using fw::kIdCancel;
using fw::kIdOk;
using fw::kMbIconExclamation;
using fw::kMbOk;
using fw::MessageBox;
using fw::Window;
namespace {

DestOptions CurrentOptions(const DestChoices& choices) {
  DestOptions current;
  // A choice whose Current is -1 is left out, so no option is sent for it. With Option "sides" and
  // Current 1, the pair is "sides" and the keyword of Values[1], not its label.
  for (const DestChoice* choice :
       {&choices.Media, &choices.Orientation, &choices.Sides, &choices.Quality})
    if (choice->Current >= 0)
      current.emplace_back(choice->Option,
                           choice->Values[static_cast<std::size_t>(choice->Current)].first);
  if (choices.CopiesOffered) current.emplace_back("copies", std::to_string(choices.Copies));
  return current;
}

int ExtDeviceMode(Window* owner, DevModeRecord* output, const std::string& device,
                  const std::string&, const DevModeRecord*, unsigned mode) {
  SchedulerProblem problem;
  std::optional<DestChoices> choices = ReadDestChoices(device, problem);
  if (!choices) {
    ReportSchedulerProblem(owner, problem);
    return -1;
  }
  DestOptions chosen = CurrentOptions(*choices);
  int answer = kIdOk;
  if (mode & kDmPrompt) {
    Application* app = Application::Instance();
    auto dialog = std::make_unique<CupsSetupDialog>(owner, *choices, chosen);
    answer = app ? app->ExecDialog(std::move(dialog)) : kIdCancel;
    if (answer != kIdOk) return answer;
    // What the user chose lasts: it is theirs for this destination, for every job.
    std::string error;
    // A failed store is reported but leaves the answer at OK, so the choices still reach the
    // output record.
    if (!StoreDestOptions(device, chosen, error, problem)) {
      if (problem.Fault != SchedulerFault::None)
        ReportSchedulerProblem(owner, problem);
      else
        MessageBox(owner, "The printer settings could not be saved\r\n" + error, "Printer Setup",
                   kMbOk | kMbIconExclamation);
    }
  }
  if ((mode & kDmCopy) && output) {
    output->DeviceName = device;
    output->Options = chosen;
  }
  return answer;
}

}  // namespace

PrinterDriver CupsPrinterDriver() {
  return PrinterDriver{PrinterDevice::kCupsDriverName, &ExtDeviceMode, nullptr};
}

}  // namespace printer
