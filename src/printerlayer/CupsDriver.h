#pragma once
// The built-in driver of every CUPS destination (PrinterDevice::kCupsDriverName). Its
// "ExtDeviceMode" shows the setup dialog of the destination named as the device and, on OK, stores
// the choices as the user's lpoptions for it, so that every later job (ours and every other
// program's) carries them. Cancel stores nothing.

#include "PrinterDriver.h"

namespace printer {

PrinterDriver CupsPrinterDriver();

}  // namespace printer
