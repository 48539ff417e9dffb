#include "storage/PrivateFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "TempFolder.h"

namespace penwick {
namespace {

using fixtures::TempFolder;

// Folders made beforehand by someone else are used only when they are the
// user's own and no one else may write in them; the failure names the folder.
TEST(UsePrivateFolder, OnlyFoldersOfTheUsersOwnThatNoOneElseMayWriteIn) {
  TempFolder base;
  const std::string root = base.File("penwick");
  struct Case {
    const char* What;
    void (*Prepare)(const std::string& root);
    const char* Refusal;  // after "The folder ROOT cannot be used: "; empty: used
  };
  const Case cases[] = {
      {"none yet", [](const std::string&) {}, ""},
      {"the user's own, 0755", [](const std::string& r) { ::mkdir(r.c_str(), 0755); }, ""},
      {"mode 0777",
       [](const std::string& r) {
         ::mkdir(r.c_str(), 0700);
         ::chmod(r.c_str(), 0777);
       },
       "other users may write in it"},
      {"group-writable",
       [](const std::string& r) {
         ::mkdir(r.c_str(), 0700);
         ::chmod(r.c_str(), 0770);
       },
       "other users may write in it"},
      {"a link to a folder",
       [](const std::string& r) {
         ::mkdir((r + "-real").c_str(), 0700);
         ::symlink((r + "-real").c_str(), r.c_str());
       },
       "it is not a folder"},
      {"a file", [](const std::string& r) { fixtures::WriteWholeFile(r, "x"); },
       "it is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ::unlink(root.c_str());
    ::rmdir((root + "/recovery").c_str());
    ::rmdir(root.c_str());
    c.Prepare(root);
    const Result<> used = UsePrivateFolder(root, root + "/recovery");
    if (*c.Refusal == '\0') {
      ASSERT_TRUE(used.Ok()) << used.Error();
      struct stat made {};
      ASSERT_EQ(::stat((root + "/recovery").c_str(), &made), 0);
      EXPECT_EQ(made.st_mode & 0777, 0700u);
      continue;
    }
    ASSERT_FALSE(used.Ok());
    EXPECT_EQ(used.Error(), "The folder " + root + " cannot be used: " + c.Refusal);
    // Nothing is made in a folder that is refused.
    EXPECT_NE(::access((root + "/recovery").c_str(), F_OK), 0);
  }
  // Another user's folder, mode 0777: only root can make one to try.
  if (::geteuid() == 0) {
    const std::string foreign = base.File("foreign");
    ASSERT_EQ(::mkdir(foreign.c_str(), 0777), 0);
    ASSERT_EQ(::chown(foreign.c_str(), 4242, 4242), 0);
    ASSERT_EQ(::chmod(foreign.c_str(), 0777), 0);
    const Result<> used = UsePrivateFolder(foreign, foreign);
    ASSERT_FALSE(used.Ok());
    EXPECT_EQ(used.Error(),
              "The folder " + foreign + " cannot be used: it belongs to another user");
  }
}

// Files are 0600 whatever the umask, never read through a link, never waited
// on when they are FIFOs, and read only within their bound.
TEST(PrivateFiles, MadeForTheUserAloneAndReadOnlyWhenRegularAndBounded) {
  TempFolder folder;
  for (const mode_t mask : {0000, 0022, 0277}) {
    SCOPED_TRACE(mask);
    const mode_t old = ::umask(mask);
    const std::string path = folder.File("made" + std::to_string(mask));
    const Result<> written = WritePrivateFile(path, "kept");
    ::umask(old);
    ASSERT_TRUE(written.Ok()) << written.Error();
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const Result<std::string> read = ReadPrivateFile(path);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value(), "kept");
  }
  fixtures::WriteWholeFile(folder.File("victim"), "secret");
  ASSERT_EQ(::symlink(folder.File("victim").c_str(), folder.File("link").c_str()), 0);
  ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
  fixtures::WriteWholeFile(folder.File("large"), std::string(101, 'x'));
  struct Case {
    const char* Name;
    std::string Refusal;
  };
  const Case cases[] = {
      {"link", "Cannot open " + folder.File("link") + ": it is a symbolic link"},
      {"fifo", "Cannot open " + folder.File("fifo") + ": it is not a regular file"},
      {"large", "Cannot read " + folder.File("large") + ": it is too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Result<std::string> read = ReadPrivateFile(folder.File(c.Name), 100);
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error(), c.Refusal);
  }
  EXPECT_FALSE(OpenPrivateFile(folder.File("link"), O_RDWR | O_CREAT).Ok());
  EXPECT_EQ(fixtures::ReadWholeFile(folder.File("victim")), "secret");
}

// Temporary files of writers that were killed go; one a live writer holds stays.
TEST(SweepLeftTemporaries, TakesOnlyWhatNoOneHolds) {
  TempFolder folder;
  std::string held;
  const Result<int> live = MakeLockedTemporary(folder.Path(), ".tmp-", held);
  ASSERT_TRUE(live.Ok()) << live.Error();
  fixtures::WriteWholeFile(folder.File(".tmp-left"), "left by a killed writer");
  fixtures::WriteWholeFile(folder.File("kept"), "not a temporary file");
  SweepLeftTemporaries(folder.Path(), ".tmp-");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{held.substr(held.rfind('/') + 1), "kept"}));
  ::close(live.Value());
  SweepLeftTemporaries(folder.Path(), ".tmp-");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace penwick
