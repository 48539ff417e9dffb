#pragma once
// The print commands of the File menu: Printer Setup opens the default
// printer's own setup dialog; Print Report asks for a range of dates and
// prints the checks and deposits in it with their totals; Print Register
// prints every row.

namespace fw {
class Window;
}

namespace penwick {

class CommandHost;
class Register;

void PrinterSetup(CommandHost& host);   // 400
void PrintReport(CommandHost& host);    // 401
void PrintRegister(CommandHost& host);  // 402
// Prints the register on the default printer; `window` parents the abort
// dialog and owns every message.
void PrintRegisterFrom(const Register& reg, fw::Window& window);

}  // namespace penwick
