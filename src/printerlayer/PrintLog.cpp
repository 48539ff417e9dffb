#include "PrintLog.h"

namespace printer {

// Warnings and worse only, until a rule turns the debug lines on.
Q_LOGGING_CATEGORY(PrintLog, "penwick.print", QtWarningMsg)

}  // namespace printer
