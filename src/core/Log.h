#pragma once
// What the core tells a maintainer: lines of the file and recovery
// categories (the lock, the stamp, the route of a save, the copies kept),
// written to a sink the program connects to its logging categories. Without
// a sink, or with its category off, a line is never made.

#include <string>
#include <string_view>
#include <utility>

namespace penwick {

enum class LogCategory { File, Import, ImportData, Recovery };

class LogSink {
 public:
  virtual ~LogSink() = default;
  [[nodiscard]] virtual bool Enabled(LogCategory category) const = 0;
  virtual void Write(LogCategory category, std::string_view line) = 0;
};

// The sink lines go to from now on; nullptr: none. The sink must outlive its use.
void SetLogSink(LogSink* sink);
[[nodiscard]] bool LogEnabled(LogCategory category);
void WriteLog(LogCategory category, std::string_view line);

// Writes the line `make()` gives, making it only when its category is on.
template <typename Make>
void Log(LogCategory category, Make&& make) {
  if (LogEnabled(category)) WriteLog(category, std::forward<Make>(make)());
}

}  // namespace penwick
