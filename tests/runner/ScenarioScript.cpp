/*
 * Turns a scenario's text into the list of steps that the runner carries out one by one. The text
 * is split into lines, blank lines and lines starting with # are dropped, and the rest are cut
 * into a verb and its arguments. Errors are returned in the script beside the steps that did
 * parse, so a caller has to look at Error before it runs Steps.
 */
#include "ScenarioScript.h"

#include <sstream>

namespace scenario {
namespace {

// On false, `step` may be half filled and must be dropped.
bool ParseLine(const std::string& line, Step& step, std::string& error) {
  std::size_t i = 0;
  bool first = true;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    Argument arg;
    // A quote opens a text only at the start of an argument: a"b is one word that keeps its quote,
    // while "a"b gives two arguments.
    if (line[i] == '"') {
      arg.Quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          arg.Text += c;
          continue;
        }
        // A backslash that ends the line leaves `closed` false, so the missing quote is reported.
        if (i >= line.size()) break;
        const char e = line[i++];
        switch (e) {
          case '"':
            arg.Text += '"';
            break;
          case '\\':
            arg.Text += '\\';
            break;
          case 'r':
            arg.Text += '\r';
            break;
          case 'n':
            arg.Text += '\n';
            break;
          case 't':
            arg.Text += '\t';
            break;
          case 'x': {
            // \xHH: one byte, any byte (file names that are not UTF-8).
            const auto hex = [](char h) {
              if (h >= '0' && h <= '9') return h - '0';
              if (h >= 'a' && h <= 'f') return h - 'a' + 10;
              if (h >= 'A' && h <= 'F') return h - 'A' + 10;
              return -1;
            };
            const int high = i < line.size() ? hex(line[i]) : -1;
            const int low = i + 1 < line.size() ? hex(line[i + 1]) : -1;
            if (high < 0 || low < 0) {
              error = "\\x takes two hexadecimal digits";
              return false;
            }
            // \x41 gives 4 * 16 + 1 = 65, the letter A.
            arg.Text += static_cast<char>(high * 16 + low);
            i += 2;
            break;
          }
          default:
            error = std::string("unknown escape \\") + e;
            return false;
        }
      }
      if (!closed) {
        error = "text without its closing quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        arg.Text += line[i++];
    }
    if (first && !arg.Quoted) {
      step.Verb = arg.Text;
      first = false;
    } else if (first) {
      error = "a step starts with its name, not a text";
      return false;
    } else {
      step.Args.push_back(arg);
    }
  }
  return true;
}

}  // namespace

Script ParseScript(const std::string& content) {
  Script script;
  std::istringstream in(content);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Skipped lines count too, so that the number matches the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A CR counts as a blank here too, as it does between arguments: a line of
    // blanks and CRs alone is no step.
    const auto start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    Step step;
    step.Line = number;
    step.Source = line.substr(start);
    std::string error;
    if (!ParseLine(line, step, error)) {
      // Only the first error is kept; later lines are still parsed.
      if (script.Error.empty()) script.Error = "line " + std::to_string(number) + ": " + error;
      continue;
    }
    script.Steps.push_back(std::move(step));
  }
  return script;
}

}  // namespace scenario
