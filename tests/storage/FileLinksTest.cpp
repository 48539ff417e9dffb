#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "TempFolder.h"
#include "storage/FileLinks.h"

namespace penwick {
namespace {

using fixtures::TempFolder;
using fixtures::WriteWholeFile;

// Two paths to one file, whether it exists yet or not, are one file; two
// files with the same bytes are two.
TEST(SameFile, TwoPathsToOneFileAndNoOther) {
  TempFolder folder;
  const std::string path = folder.File("a.pwk");
  WriteWholeFile(path, "1\r\n");
  WriteWholeFile(folder.File("b.pwk"), "1\r\n");
  ASSERT_EQ(::symlink(path.c_str(), folder.File("link.pwk").c_str()), 0);
  const std::string missing = folder.File("new.pwk");
  struct Case {
    std::string A, B;
    bool Same;
  };
  const Case cases[] = {
      {path, path, true},
      {path, folder.File("link.pwk"), true},
      {path, folder.Path() + "/sub/../a.pwk", true},  // read as spelled, with no "sub"
      {path, folder.Path() + "//./a.pwk", true},
      {missing, folder.Path() + "/./new.pwk", true},
      {path, folder.File("b.pwk"), false},
      {missing, folder.File("other.pwk"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameFile(c.A, c.B), c.Same) << c.A << " / " << c.B;
}

}  // namespace
}  // namespace penwick
