#pragma once
// What Penwick reads from its command line: one register file to open after
// start-up, --export FORMAT FILE, --import-plan or --import STATEMENT FILE
// (with --account LAST4), or --help or --version; "--" ends the
// options, so that a file whose name begins with a hyphen can be given.
// Nothing else is accepted, so that a typo is told rather than taken for a
// file name or handed on to the toolkit.

#include <string>
#include <vector>

namespace penwick {

struct CommandLine {
  enum class Action {
    Run,         // start; open `File` afterwards when it is not empty
    Help,        // print the usage and exit
    Version,     // print the version and exit
    Export,      // print `File` in the format `Format` names and exit, without a display
    ImportPlan,  // print what importing `Statement` into `File` would do, without a display
    Import,      // import `Statement` into the register file `File`, without a display
    Misuse,      // print `Message` and the hint to --help, exit with 2
  };
  Action What = Action::Run;
  std::string File;  // absolute path
  std::string Message;
  std::string Format = {};     // Export's: csv, qif, journal or pdf
  std::string Statement = {};  // Import's statement file
  std::string Account = {};    // --account: the last four characters of the account to import
};

// --export's name for the printed register's pages.
inline constexpr const char* kPdfFormat = "pdf";

// `args` without the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
std::string VersionText();

}  // namespace penwick
