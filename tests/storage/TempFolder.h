#pragma once
// A fresh folder under /tmp for one test, removed with everything in it.

#include <string>
#include <vector>

namespace penwick::fixtures {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Names of the entries in the folder (hidden ones included), sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

// Names of the entries in `folder` (hidden ones included), sorted.
std::vector<std::string> NamesIn(const std::string& folder);
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& content);

}  // namespace penwick::fixtures
