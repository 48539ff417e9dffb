/*
 * Keeps the registry of printer drivers in one list that starts with the CUPS driver, built on
 * first use.
 */
#include "PrinterDriver.h"

#include <algorithm>

#include "CupsDriver.h"
#include "framework/Resources.h"

namespace printer {
namespace {

std::vector<PrinterDriver>& Drivers() {
  static std::vector<PrinterDriver> registered = {CupsPrinterDriver()};
  return registered;
}

}  // namespace

void RegisterPrinterDriver(PrinterDriver driver) {
  // Removing the old entry first keeps names unique regardless of case; a replacement moves to the
  // end.
  UnregisterPrinterDriver(driver.Name);
  Drivers().push_back(std::move(driver));
}

void UnregisterPrinterDriver(std::string_view name) {
  std::erase_if(Drivers(), [&](const PrinterDriver& d) { return fw::SameName(d.Name, name); });
}

const PrinterDriver* FindPrinterDriver(std::string_view name) {
  const auto& all = Drivers();
  const auto found = std::find_if(
      all.begin(), all.end(), [&](const PrinterDriver& d) { return fw::SameName(d.Name, name); });
  // Points into the vector, so registering or unregistering a driver can invalidate it.
  return found == all.end() ? nullptr : &*found;
}

}  // namespace printer
