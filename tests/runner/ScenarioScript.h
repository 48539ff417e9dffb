#pragma once
// A scenario file: one step a line, '#' starts a comment line, blank lines are
// skipped; arguments are separated by blanks, and a text is in double quotes
// with the escapes \" \\ \r \n \t and \xHH (any byte).

#include <string>
#include <vector>

namespace scenario {

struct Argument {
  std::string Text;
  bool Quoted = false;
};

struct Step {
  int Line = 0;
  std::string Verb;
  std::vector<Argument> Args;
  std::string Source;  // the line as written, for reports
};

struct Script {
  std::vector<Step> Steps;
  std::string Error;  // the first syntax error, with its line; empty when the file is sound
};

Script ParseScript(const std::string& content);

}  // namespace scenario
