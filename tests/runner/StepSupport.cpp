/*
 * Reads and checks step arguments, and writes texts for reports in the scenario's own escapes.
 */
#include "StepSupport.h"

namespace scenario {

std::string Quoted(const QString& text) {
  QString out = "\"";
  for (QChar c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '"')
      out += "\\\"";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return (out + "\"").toStdString();
}

// A missing argument leaves value untouched. Text that isn't a decimal int, or overflows one, sets
// it to 0 and fails; negative numbers pass, so callers check the range themselves.
bool IntArg(const Step& step, std::size_t i, int& value, std::string& found) {
  if (i >= step.args.size()) {
    found = "a number is missing";
    return false;
  }
  bool ok = false;
  value = QString::fromStdString(step.args[i].text).toInt(&ok);
  if (!ok) found = "not a number: " + step.args[i].text;
  return ok;
}

bool ArgCount(const Step& step, std::size_t count, std::string& found) {
  if (step.args.size() == count) return true;
  found =
      "expected " + std::to_string(count) + " arguments, found " + std::to_string(step.args.size());
  return false;
}

}  // namespace scenario
