// The scenario parser on arbitrary text: it never crashes, and a script it
// accepts, written out again with every argument quoted, parses to the same
// steps.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "ScenarioScript.h"

namespace {

// Writes `text` as one quoted argument, escaping the quote, the backslash and the three control
// characters that would otherwise end the argument or its line. So a"b followed by a tab becomes
// "a\"b\t".
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  const scenario::Script script = scenario::ParseScript(content);
  if (!script.error.empty()) return 0;
  std::string again;
  // Starting from 0, this demands line numbers of at least 1 that rise from step to step, so no
  // line may give two steps.
  int previous = 0;
  for (const scenario::Step& step : script.steps) {
    FUZZ_CHECK(step.line > previous);
    previous = step.line;
    FUZZ_CHECK(!step.verb.empty());
    FUZZ_CHECK(step.verb[0] != '#');
    again += step.verb;
    for (const scenario::Argument& arg : step.args) again += " " + Quoted(arg.text);
    again += "\n";
  }
  // Blank lines and comments are gone from the rewritten text, so its line numbers may differ and
  // are not compared.
  const scenario::Script reparsed = scenario::ParseScript(again);
  FUZZ_CHECK(reparsed.error.empty());
  // The counts come first because the loops below index the reparsed steps and arguments by the
  // original's sizes.
  FUZZ_CHECK(reparsed.steps.size() == script.steps.size());
  for (std::size_t i = 0; i < script.steps.size(); ++i) {
    FUZZ_CHECK(reparsed.steps[i].verb == script.steps[i].verb);
    FUZZ_CHECK(reparsed.steps[i].args.size() == script.steps[i].args.size());
    for (std::size_t j = 0; j < script.steps[i].args.size(); ++j)
      FUZZ_CHECK(reparsed.steps[i].args[j].text == script.steps[i].args[j].text);
  }
  return 0;
}
