#include "PrinterDriver.h"

#include <QString>
#include <algorithm>

#include "CupsDriver.h"

namespace printer {
namespace {

bool sameName(std::string_view a, std::string_view b) {
  return QString::fromUtf8(a.data(), qsizetype(a.size()))
             .compare(QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

std::vector<PrinterDriver>& drivers() {
  static std::vector<PrinterDriver> registered = {CupsPrinterDriver()};
  return registered;
}

}  // namespace

void RegisterPrinterDriver(PrinterDriver driver) {
  UnregisterPrinterDriver(driver.Name);
  drivers().push_back(std::move(driver));
}

void UnregisterPrinterDriver(std::string_view name) {
  std::erase_if(drivers(), [&](const PrinterDriver& d) { return sameName(d.Name, name); });
}

const PrinterDriver* FindPrinterDriver(std::string_view name) {
  const auto& all = drivers();
  const auto found = std::find_if(all.begin(), all.end(),
                                  [&](const PrinterDriver& d) { return sameName(d.Name, name); });
  return found == all.end() ? nullptr : &*found;
}

}  // namespace printer
