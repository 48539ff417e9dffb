#pragma once
// Printer drivers, looked up by the driver name of the default printer. A
// driver offers its setup through one of two entry points: "ExtDeviceMode"
// (a dialog over a device-mode record, with mode bits) or the older
// "DEVICEMODE" (a dialog and nothing else). Drivers are built in and
// registered by name; none is loaded from a file.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {
class Window;
}

namespace printer {

// What a driver's setup chose: option names and values in the printing
// system's own terms (for CUPS: media, sides, copies...).
struct DevModeRecord {
  std::string DeviceName;
  std::vector<std::pair<std::string, std::string>> Options;
};

// ExtDeviceMode's mode bits, as the setup uses them.
inline constexpr unsigned kDmCopy = 2;    // copy the result into the output record
inline constexpr unsigned kDmPrompt = 4;  // show the driver's dialog

struct PrinterDriver {
  std::string Name;
  // (owner, output, device, port, input, mode) -> the dialog's answer (IdOk,
  // IdCancel) or a negative value when it cannot be shown. Empty: not offered.
  std::function<int(fw::Window* owner, DevModeRecord* output, const std::string& device,
                    const std::string& port, const DevModeRecord* input, unsigned mode)>
      ExtDeviceMode;
  // (owner, device, port). Empty: not offered.
  std::function<void(fw::Window* owner, const std::string& device, const std::string& port)>
      DeviceMode;
};

// Adds a driver, or replaces the one of the same name (names match
// regardless of case). The CUPS driver is always registered.
void RegisterPrinterDriver(PrinterDriver driver);
void UnregisterPrinterDriver(std::string_view name);
// nullptr when no driver of that name is registered.
const PrinterDriver* FindPrinterDriver(std::string_view name);

}  // namespace printer
