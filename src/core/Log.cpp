/*
 * Keeps one unowned sink pointer for the program; WriteLog tests only that pointer, leaving the
 * category to LogEnabled.
 */
#include "Log.h"

namespace penwick {
namespace {

LogSink* gSink = nullptr;

}  // namespace

void SetLogSink(LogSink* sink) {
  gSink = sink;
}

bool LogEnabled(LogCategory category) {
  return gSink != nullptr && gSink->Enabled(category);
}

void WriteLog(LogCategory category, std::string_view line) {
  if (gSink) gSink->Write(category, line);
}

}  // namespace penwick
