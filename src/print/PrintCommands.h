#pragma once
// The print commands of the File menu.

namespace fw {
class Window;
}

namespace penwick {

class MainWindow;
class Register;

void PrintRegister(MainWindow& window);  // 402
// Prints the register on the default printer; `window` parents the abort
// dialog and owns every message.
void PrintRegisterFrom(const Register& reg, fw::Window& window);

}  // namespace penwick
