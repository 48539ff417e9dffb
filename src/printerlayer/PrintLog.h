#pragma once
// penwick.print, off by default: each request to the print scheduler with
// its time and outcome, the connection, and the jobs made and cancelled.

#include <QLoggingCategory>

namespace printer {

Q_DECLARE_LOGGING_CATEGORY(PrintLog)

}  // namespace printer
