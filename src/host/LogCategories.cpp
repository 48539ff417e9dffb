/*
 * Defines the Qt logging categories and carries the core's log lines to them. The core knows a
 * LogCategory value and a LogSink; the sink here turns the value into a Qt category, asks that
 * category whether debug lines are on, and writes the line to it. Lines from the core arrive here
 * once ConnectCoreLog has run, while code that includes the header can use the categories
 * directly.
 */
#include "LogCategories.h"

#include <QString>

#include "core/Log.h"

namespace penwick {

// Warnings and worse only, until a rule turns the debug lines on.
Q_LOGGING_CATEGORY(FileLog, "penwick.file", QtWarningMsg)
Q_LOGGING_CATEGORY(ImportLog, "penwick.import", QtWarningMsg)
Q_LOGGING_CATEGORY(ImportDataLog, "penwick.import.data", QtWarningMsg)
Q_LOGGING_CATEGORY(RecoveryLog, "penwick.recovery", QtWarningMsg)

namespace {

// Enabled and Write both go through this mapping, so the category asked about is the one written
// to. A new LogCategory value needs its case here, or its lines land in penwick.file.
const QLoggingCategory& CategoryOf(LogCategory category) {
  switch (category) {
    case LogCategory::File:
      return FileLog();
    case LogCategory::Import:
      return ImportLog();
    case LogCategory::ImportData:
      return ImportDataLog();
    case LogCategory::Recovery:
      return RecoveryLog();
  }
  // Reached when the value matches no case above; the function returns a reference, so it must
  // still name some category.
  return FileLog();
}

class QtLogSink : public LogSink {
 public:
  // Asks for the debug level because Write logs at that level: with the default threshold of
  // QtWarningMsg this is false until a logging rule turns the category on.
  bool Enabled(LogCategory category) const override {
    return CategoryOf(category).isDebugEnabled();
  }
  void Write(LogCategory category, std::string_view line) override {
    // Without noquote, QDebug would put the QString in quotation marks and escape characters in
    // it. The length is passed along because a string_view need not end in a zero byte. With the
    // category off, qCDebug skips the whole statement, the conversion included.
    qCDebug(CategoryOf(category)).noquote()
        << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  }
};

}  // namespace

void ConnectCoreLog() {
  // Static because SetLogSink is given its address: the sink must outlive this call. A second call
  // hands over the same object again.
  static QtLogSink sink;
  SetLogSink(&sink);
}

}  // namespace penwick
