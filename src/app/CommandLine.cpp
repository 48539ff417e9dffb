/*
 * Turns the argument list into one CommandLine value, and supplies the usage and version texts.
 * The parser walks the arguments once, setting the action and its operands or collecting file
 * names, and checks afterwards the rules that need the whole line, such as which actions require a
 * FILE. The first broken rule ends it with a Misuse value holding the message. Nothing is printed
 * or opened here; the caller acts on the result.
 */
#include "CommandLine.h"

#include "Version.h"
#include "exchange/Exports.h"

#include <filesystem>

namespace penwick {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  std::vector<std::string> files;
  bool options = true;  // until "--", after which every argument is a file
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument or a lone "-" is too short to be an option and counts as a file name. The
    // empty one is turned down further on, once the files are counted.
    if (!options || arg.size() < 2 || arg[0] != '-') {
      files.push_back(arg);
    } else if (arg == "--") {
      options = false;
    } else if (arg == "--export") {
      // The bounds test comes first, so that args[i + 1] is read only when it exists. The pdf name
      // is compared apart because ExportFormatNamed is not relied on to know it.
      if (i + 1 >= args.size() || (!ExportFormatNamed(args[i + 1]) && args[i + 1] != kPdfFormat))
        return {CommandLine::Action::Misuse, {}, "--export takes csv, qif, journal or pdf"};
      if (line.What == CommandLine::Action::Export)
        return {CommandLine::Action::Misuse, {}, "only one --export can be given"};
      line.What = CommandLine::Action::Export;
      // Stepping i past the operand keeps the loop from taking it for a FILE. With --export csv
      // a.pwk, Format gets csv and only a.pwk reaches files.
      line.Format = args[++i];
    } else if (arg == "--import-plan" || arg == "--import") {
      if (i + 1 >= args.size())
        return {CommandLine::Action::Misuse, {}, arg + " takes a STATEMENT and a FILE"};
      if (line.What != CommandLine::Action::Run)
        return {CommandLine::Action::Misuse,
                {},
                "only one of --export, --import-plan and --import can be given"};
      line.What = arg == "--import" ? CommandLine::Action::Import : CommandLine::Action::ImportPlan;
      line.Statement = args[++i];
    } else if (arg == "--account") {
      if (i + 1 >= args.size()) return {CommandLine::Action::Misuse, {}, "--account takes LAST4"};
      line.Account = args[++i];
    } else if (arg == "--help") {
      // Returned at once: arguments after this one are not looked at, while a mistake before it
      // has already been reported as Misuse.
      return {CommandLine::Action::Help, {}, {}};
    } else if (arg == "--version") {
      return {CommandLine::Action::Version, {}, {}};
    } else {
      // A file whose name begins with a hyphen is given after "--", or as ./-name.
      return {CommandLine::Action::Misuse, {}, "unknown option '" + arg + "'"};
    }
  }
  if (files.size() > 1) return {CommandLine::Action::Misuse, {}, "only one FILE can be opened"};
  if (line.What == CommandLine::Action::Export && files.empty())
    return {CommandLine::Action::Misuse, {}, "--export needs the FILE to export"};
  const bool importing =
      line.What == CommandLine::Action::Import || line.What == CommandLine::Action::ImportPlan;
  if (importing && files.empty())
    return {CommandLine::Action::Misuse, {}, "--import and --import-plan need the register FILE"};
  // Checked after the loop because --account may stand before the import option it belongs to.
  if (!line.Account.empty() && !importing)
    return {CommandLine::Action::Misuse, {}, "--account goes with --import or --import-plan"};
  if (files.size() == 1) {
    if (files.front().empty()) return {CommandLine::Action::Misuse, {}, "the FILE name is empty"};
    // The file dialog hands Open a full path, and the caption shows it; without
    // a working folder to resolve it in, the name goes as it was given.
    std::error_code error;
    // The error_code overload reports failure instead of throwing. The normalising works on the
    // text alone: in /home/u, ../a/./b.pwk becomes /home/a/b.pwk.
    const std::filesystem::path full = std::filesystem::absolute(files.front(), error);
    line.File = error ? files.front() : full.lexically_normal().string();
  }
  return line;
}

std::string UsageText() {
  return "Usage: penwick [--] [FILE]\n"
         "       penwick --export csv|qif|journal|pdf [--] FILE\n"
         "       penwick --import-plan|--import STATEMENT [--account LAST4] [--] FILE\n"
         "A personal check register.\n"
         "\n"
         "Starts Penwick and, when FILE is given, opens that register file (*.pwk)\n"
         "once the About box has been closed, as File > Open does.\n"
         "\n"
         "  --export FORMAT  write the register FILE to standard output as CSV, QIF,\n"
         "                   a journal for hledger and ledger, or PDF (the pages\n"
         "                   Print Register prints), and exit; needs no display\n"
         "  --import-plan STATEMENT  print what importing the statement (.ofx, .qfx,\n"
         "                   .qif, .csv) into the register FILE would do, a line\n"
         "                   each, tab-separated; change nothing\n"
         "  --import STATEMENT  import the statement into the register FILE, as\n"
         "                   File > Import does, and print the summary\n"
         "  --account LAST4  the account of a statement that holds several\n"
         "  --help     show this help and exit\n"
         "  --version  show the version and exit\n"
         "  --         end of the options: what follows is the FILE, even when it\n"
         "             begins with a hyphen\n"
         "\n"
         "See penwick(1) for the files and the environment it uses.\n";
}

// The three pieces are joined at compile time, so PENWICK_VERSION has to be a string literal.
std::string VersionText() {
  return "Penwick version " PENWICK_VERSION "\n";
}

}  // namespace penwick
