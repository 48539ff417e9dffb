// The scenario parser on arbitrary text: it never crashes, and a script it
// accepts, written out again with every argument quoted, parses to the same
// steps.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "ScenarioScript.h"

namespace {

// Escapes what would end the argument or its line early, and the tab; all other bytes pass through
// unchanged. The letters a and b with a tab between them come out as six characters: quote, a,
// backslash, t, b, quote.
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
  if (!script.Error.empty()) return 0;
  std::string again;
  int previous = 0;
  for (const scenario::Step& step : script.Steps) {
    // Starting from 0, this demands line numbers of at least 1 that strictly rise, so no two steps
    // share a line.
    FUZZ_CHECK(step.Line > previous);
    previous = step.Line;
    FUZZ_CHECK(!step.Verb.empty());
    FUZZ_CHECK(step.Verb[0] != '#');
    again += step.Verb;
    // An empty argument is written as a pair of quotes, so it still counts when the argument
    // numbers are compared.
    for (const scenario::Argument& arg : step.Args) again += " " + Quoted(arg.Text);
    again += "\n";
  }
  const scenario::Script reparsed = scenario::ParseScript(again);
  FUZZ_CHECK(reparsed.Error.empty());
  FUZZ_CHECK(reparsed.Steps.size() == script.Steps.size());
  for (std::size_t i = 0; i < script.Steps.size(); ++i) {
    FUZZ_CHECK(reparsed.Steps[i].Verb == script.Steps[i].Verb);
    FUZZ_CHECK(reparsed.Steps[i].Args.size() == script.Steps[i].Args.size());
    for (std::size_t j = 0; j < script.Steps[i].Args.size(); ++j)
      FUZZ_CHECK(reparsed.Steps[i].Args[j].Text == script.Steps[i].Args[j].Text);
  }
  return 0;
}
