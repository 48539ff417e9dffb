// The printer's setup: the default printer's driver, found by name among the
// built-in drivers, shows its own dialog.
#include "PrinterDevice.h"
#include "PrinterDriver.h"
#include "SchedulerWait.h"

namespace printer {

using fw::Window;

void PrinterDevice::Setup(Window* owner) {
  OwnerWindow = owner;
  if (!GetDevice()) {
    ReportDeviceProblem(owner);
    return;
  }
  const PrinterDriver* found = FindPrinterDriver(DriverName);
  if (!found) return;
  // A copy: the driver's dialog may run for a while, and the registry may change meanwhile.
  const PrinterDriver driver = *found;
  // The driver asks the scheduler again, the window repainting meanwhile: it
  // must not be closed under the driver (its dialog is modal, its waits are not).
  const CloseHeld held(owner);
  // The driver's answer (OK or Cancel) does not matter here: it has stored what it keeps.
  if (driver.ExtDeviceMode)
    driver.ExtDeviceMode(owner, &DevMode, DeviceName, PortName, &DevMode, kDmPrompt | kDmCopy);
  else if (driver.DeviceMode)
    driver.DeviceMode(owner, DeviceName, PortName);
}

}  // namespace printer
