/*
 * Keeps the chosen columns as text, one line a header: the header's signature, a tab, then six
 * numbers in the order of kColumnOrder, with -1 for a column not chosen. Remembering rewrites the
 * whole file, dropping the header's former line and putting the new one at the end.
 */
#include "ImportMemory.h"

#include <sys/stat.h>

#include <cerrno>

#include <sstream>

#include "TextRules.h"
#include "storage/PrivateFiles.h"

namespace penwick {
namespace {

// Empty when there is no config folder: looking up then finds nothing, while remembering fails
// with a message.
std::string ColumnsFile() {
  const Result<std::string> folder = ConfigSubfolder("");
  return folder ? folder.Value() + "/csv-columns" : std::string();
}

// What the file holds; nothing yet when there is none.
Result<std::string> ReadColumnsFile(const std::string& path) {
  struct stat info {};
  // Only a missing file counts as empty. Other errors go on to ReadPrivateFile, and as lstat does
  // not follow links, a link to nowhere does too.
  if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) return std::string();
  return ReadPrivateFile(path);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// This order is the file's format, walked by both reading and writing; changing it would give
// remembered numbers to the wrong columns.
constexpr std::optional<std::size_t> CsvColumns::*kColumnOrder[] = {
    &CsvColumns::Date,     &CsvColumns::Description, &CsvColumns::Amount,
    &CsvColumns::MoneyOut, &CsvColumns::MoneyIn,     &CsvColumns::Number};

}  // namespace

std::optional<CsvColumns> RememberedColumns(const std::vector<std::string>& header) {
  const std::string path = ColumnsFile();
  if (path.empty()) return std::nullopt;
  const Result<std::string> text = ReadColumnsFile(path);
  if (!text) return std::nullopt;
  // The tab ends the signature, so a header whose signature merely begins another's does not match
  // that line.
  const std::string key = CsvHeaderSignature(header) + "\t";
  for (const std::string& line : Lines(text.Value())) {
    if (!line.starts_with(key)) continue;
    CsvColumns columns;
    std::istringstream values(line.substr(key.size()));
    for (const auto column : kColumnOrder) {
      long long value = -1;
      // A line with fewer than six readable numbers ends the search, and the user is asked again.
      if (!(values >> value)) return std::nullopt;
      // An index past the header is dropped like -1: with 5 names, 4 is kept and 5 is not.
      if (value >= 0 && static_cast<std::size_t>(value) < header.size())
        columns.*column = static_cast<std::size_t>(value);
    }
    if (columns.Enough()) return columns;
  }
  return std::nullopt;
}

Result<> RememberColumns(const std::vector<std::string>& header, const CsvColumns& columns) {
  const std::string path = ColumnsFile();
  if (path.empty()) return Failure{"There is no home folder for the settings"};
  const Result<std::string> old = ReadColumnsFile(path);
  // Writing on after a failed read would lose the choices for all other headers.
  if (!old) return Failure{old.Error()};
  const std::string key = CsvHeaderSignature(header) + "\t";
  std::string text;
  for (const std::string& line : Lines(old.Value()))
    if (!line.starts_with(key)) text += line + "\n";
  text += key;
  for (const auto column : kColumnOrder) {
    const std::optional<std::size_t> value = columns.*column;
    text += (value ? std::to_string(*value) : std::string("-1")) + " ";
  }
  text += "\n";
  return WritePrivateFile(path, text);
}

}  // namespace penwick
