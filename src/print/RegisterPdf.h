#pragma once
// The printed register as a PDF file: the very pages Print Register sends to
// the printer (the same lines, font and page breaks, on the paper of the
// default printer's settings, else Letter), made without a print job.

#include <string>

#include "core/Register.h"
#include "core/Result.h"

namespace fw {
class Window;
}

namespace penwick {

// The PDF's bytes. `owner`, which may be none, is held still while the
// printer's page is asked for; a failure is told by the printer layer's
// message boxes and in the result.
[[nodiscard]] Result<std::string> RegisterPdf(const Register& reg, fw::Window* owner);

}  // namespace penwick
