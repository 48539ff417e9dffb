#pragma once
// The logging categories of the subsystems that talk to the world, all off
// by default (QT_LOGGING_RULES="penwick.*=true" turns them on; README,
// "Troubleshooting"). No line holds an amount or a payee, except in
// penwick.import.data. The printer layer has penwick.print of its own.

#include <QLoggingCategory>

namespace penwick {

// Opening and saving: the lock, the check of the stamp, the route of a save.
Q_DECLARE_LOGGING_CATEGORY(FileLog)
// An import's file and its plan, in counts.
Q_DECLARE_LOGGING_CATEGORY(ImportLog)
// Each transaction of an import with its amount, payee and fate.
Q_DECLARE_LOGGING_CATEGORY(ImportDataLog)
// The recovery copy kept and removed, and the copies offered at start.
Q_DECLARE_LOGGING_CATEGORY(RecoveryLog)

// Connects the core's lines (core/Log.h) to the categories above.
void ConnectCoreLog();

}  // namespace penwick
