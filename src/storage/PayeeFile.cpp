/*
 * Keeps the payee list in one private file under the state folder. An update reads the old list,
 * merges the latest payees in, trims the text to the read limit and replaces the file, while a
 * failed read counts as an empty list.
 */
#include "PayeeFile.h"

#include "PrivateFiles.h"

namespace penwick {

std::string PayeeFilePath() {
  const Result<std::string> folder = StateSubfolder("");
  return folder ? folder.Value() + "/payees" : std::string();
}

std::vector<PayeeAmount> ReadPayeeFile(const std::string& path) {
  const Result<std::string> content = ReadPrivateFile(path, kMaxPayeeFileBytes);
  return content ? ParsePayees(content.Value()) : std::vector<PayeeAmount>{};
}

Result<> UpdatePayeeFile(const std::string& path, const std::vector<PayeeAmount>& latest) {
  if (path.empty()) return Failure{"There is no state folder"};
  std::string content = FormatPayees(MergedPayees(latest, ReadPayeeFile(path), kKeptPayees));
  // Never more than a later read takes: the oldest payees give way.
  while (content.size() > kMaxPayeeFileBytes) {
    // The search starts before the final newline, so it finds the end of the line before: "a\nb\n"
    // is cut to "a\n".
    const std::size_t lastLine = content.rfind('\n', content.size() - 2);
    content.resize(lastLine == std::string::npos ? 0 : lastLine + 1);
  }
  return WritePrivateFile(path, content);
}

}  // namespace penwick
