/*
 * Checks that WriteFileAtomically either puts the whole new text in place or leaves the folder as
 * it was, with an error that says why. Tests that need a fault hand it a TestFileOps, which passes
 * calls on to the real FileOps until a field tells it to write short, be interrupted or fail; the
 * others use the real file system alone. Tests work in a TempFolder of their own, and several
 * compare its list of names to catch a temporary file left behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/RegisterFile.h"

namespace penwick {
namespace {

using Names = std::vector<std::string>;
using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

const std::string kOld = "the old register\r\n";
const std::string kNew(50000, 'n');  // long enough to take several writes

// Follows links, so a link gives the mode of its target. The mask drops the file type bits but
// keeps setuid, setgid and sticky, so a stray one of those fails a comparison too.
mode_t Permissions(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Needs lstat, since stat would follow the link and describe its target. A missing path gives
// false.
bool IsLink(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// File operations that fail, or write little at a time, on demand.
class TestFileOps : public FileOps {
 public:
  long failWriteAfter = -1;  // bytes written before every further write fails
  int writeError = ENOSPC;
  unsigned long chunk = 0;  // most bytes one write takes; 0: no limit
  bool interruptEveryOtherWrite = false;
  // An errno value to fail with; 0 lets the real call run. The same holds for renameError.
  int syncError = 0;
  int renameError = 0;
  long written = 0;

  // Interruption is tested first, so an interrupted call writes nothing and adds nothing to
  // written. With the flag on, the first, third and fifth calls fail and the ones between go
  // through, so a caller gets on only by retrying.
  long Write(int fd, const char* data, unsigned long size) override {
    if (interruptEveryOtherWrite && (calls_++ % 2 == 0)) {
      errno = EINTR;
      return -1;
    }
    if (failWriteAfter >= 0 && written >= failWriteAfter) {
      errno = writeError;
      return -1;
    }
    if (chunk > 0 && size > chunk) size = chunk;
    // Cuts the write that would cross the limit, so that written stops exactly on it. With
    // failWriteAfter at 20000 and 50000 bytes asked for, 20000 go out and the next call fails.
    if (failWriteAfter >= 0 && written + static_cast<long>(size) > failWriteAfter) {
      size = static_cast<unsigned long>(failWriteAfter - written);
    }
    const long n = FileOps::Write(fd, data, size);
    if (n > 0) written += n;
    return n;
  }
  int Sync(int fd) override {
    if (syncError == 0) return FileOps::Sync(fd);
    errno = syncError;
    return -1;
  }
  int Rename(const char* from, const char* to) override {
    if (renameError == 0) return FileOps::Rename(from, to);
    errno = renameError;
    return -1;
  }

 private:
  int calls_ = 0;
};

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNothingElse) {
  TempFolder folder;
  const std::string path = folder.File("reg.pwk");
  WriteWholeFile(path, kOld);
  TestFileOps ops;
  // At 4093 bytes a time, 50000 bytes take at least 13 successful writes: 12 full ones make 49116,
  // and 884 bytes remain. A writer that ignored the returned count would lose text here.
  ops.chunk = 4093;  // short writes
  ops.interruptEveryOtherWrite = true;
  const WriteResult result = WriteFileAtomically(path, kNew, ops);
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(ReadWholeFile(path), kNew);
  EXPECT_EQ(folder.Names(), Names{"reg.pwk"});
}

TEST(WriteFileAtomically, AnyFailureLeavesTheOldFileAndNoTemporaryFile) {
  struct Case {
    const char* what;
    void (*arrange)(TestFileOps&);
    int error;
    const char* step;
  };
  const Case cases[] = {
      {"write fails half-way", [](TestFileOps& ops) { ops.failWriteAfter = 20000; }, ENOSPC,
       "write"},
      {"write fails at once",
       [](TestFileOps& ops) {
         ops.failWriteAfter = 0;
         ops.writeError = EIO;
       },
       EIO, "write"},
      {"flush fails", [](TestFileOps& ops) { ops.syncError = EIO; }, EIO, "flush"},
      {"rename fails", [](TestFileOps& ops) { ops.renameError = EXDEV; }, EXDEV, "replace"},
  };
  for (const Case& c : cases) {
    // With an old file its text must survive; without one the folder must end up empty, not
    // holding a partial reg.pwk.
    for (const bool oldFileExists : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (oldFileExists ? ", old file" : ", new file"));
      TempFolder folder;
      const std::string path = folder.File("reg.pwk");
      if (oldFileExists) WriteWholeFile(path, kOld);
      TestFileOps ops;
      c.arrange(ops);
      const WriteResult result = WriteFileAtomically(path, kNew, ops);
      EXPECT_FALSE(result.Ok);
      EXPECT_TRUE(Contains(result.Error, std::strerror(c.error))) << result.Error;
      EXPECT_TRUE(Contains(result.Error, c.step)) << result.Error;
      if (oldFileExists) {
        EXPECT_EQ(ReadWholeFile(path), kOld);
        EXPECT_EQ(folder.Names(), Names{"reg.pwk"});
      } else {
        EXPECT_EQ(folder.Names(), Names{});
      }
      // Only the half-way case uses ENOSPC, so the error picks it out. The count shows that part
      // of the text had been written before the failure.
      if (c.error == ENOSPC) {
        EXPECT_EQ(ops.written, 20000);  // it did fail half-way
      }
    }
  }
}

TEST(WriteFileAtomically, SaysWhyTheFileCannotBeWritten) {
  TempFolder folder;
  const std::pair<std::string, int> cases[] = {
      {folder.File("no-such-folder/reg.pwk"), ENOENT},
      {folder.Path(), EISDIR},
      {"/proc/penwick-test.pwk", 0},  // whatever the system says, it is said
  };
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path);
    const WriteResult result = WriteFileAtomically(path, kNew);
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.Error.empty());
    if (error != 0) {
      EXPECT_TRUE(Contains(result.Error, std::strerror(error))) << result.Error;
    }
  }
  // This path lies outside the TempFolder, so the list of names below cannot cover it.
  EXPECT_EQ(::access("/proc/penwick-test.pwk", F_OK), -1);
  EXPECT_EQ(folder.Names(), Names{});
}

TEST(WriteFileAtomically, KeepsTheOldFilesPermissions) {
  TempFolder folder;
  const std::string path = folder.File("reg.pwk");
  // Under a common umask of 022 a newly created file could not get 0666, so a match shows that the
  // old mode was carried over and not left to the umask.
  for (const mode_t mode : {0604, 0640, 0600, 0666}) {
    WriteWholeFile(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok);
    EXPECT_EQ(Permissions(path), mode) << std::oct << mode;
  }
}

TEST(WriteFileAtomically, GivesANewFileTheUsualPermissions) {
  TempFolder folder;
  // A new file's usual 0666 less the umask 027 gives 0640. The umask belongs to the whole process,
  // so it is put back before the ASSERT, which would leave the test early on failure.
  const mode_t saved = ::umask(027);
  const WriteResult result = WriteFileAtomically(folder.File("new.pwk"), kNew);
  ::umask(saved);
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(Permissions(folder.File("new.pwk")), 0640u);
}

TEST(WriteFileAtomically, ALinkStaysALinkAndItsTargetIsReplaced) {
  TempFolder folder;
  ASSERT_EQ(::mkdir(folder.File("data").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(folder.File("links").c_str(), 0755), 0);
  const std::string target = folder.File("data/real.pwk");
  WriteWholeFile(target, kOld);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  // A relative link, through a second link, into another folder.
  ASSERT_EQ(::symlink("../data/real.pwk", folder.File("links/first.pwk").c_str()), 0);
  // Each link is resolved from the folder it lies in: links/reg.pwk leads to links/first.pwk, and
  // that to data/real.pwk.
  ASSERT_EQ(::symlink("first.pwk", folder.File("links/reg.pwk").c_str()), 0);

  const WriteResult result = WriteFileAtomically(folder.File("links/reg.pwk"), kNew);
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_TRUE(IsLink(folder.File("links/reg.pwk")));
  EXPECT_TRUE(IsLink(folder.File("links/first.pwk")));
  EXPECT_EQ(ReadWholeFile(target), kNew);
  EXPECT_EQ(Permissions(target), 0640u);
  // Both folders are listed, since a temporary file could be left beside the target or beside the
  // links.
  EXPECT_EQ(testing::NamesIn(folder.File("data")), Names{"real.pwk"});
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(testing::NamesIn(folder.File("links")), (Names{"first.pwk", "reg.pwk"}));
}

TEST(WriteFileAtomically, ALinkToNoFileYetGetsItsTargetCreated) {
  TempFolder folder;
  ASSERT_EQ(::symlink("real.pwk", folder.File("reg.pwk").c_str()), 0);
  const WriteResult result = WriteFileAtomically(folder.File("reg.pwk"), kNew);
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_TRUE(IsLink(folder.File("reg.pwk")));
  EXPECT_EQ(ReadWholeFile(folder.File("real.pwk")), kNew);
}

TEST(WriteFileAtomically, ALoopOfLinksIsRefused) {
  TempFolder folder;
  // The two links name each other, so following them never reaches a file.
  ASSERT_EQ(::symlink("b.pwk", folder.File("a.pwk").c_str()), 0);
  ASSERT_EQ(::symlink("a.pwk", folder.File("b.pwk").c_str()), 0);
  const WriteResult result = WriteFileAtomically(folder.File("a.pwk"), kNew);
  EXPECT_FALSE(result.Ok);
  EXPECT_TRUE(Contains(result.Error, std::strerror(ELOOP))) << result.Error;
  EXPECT_EQ(folder.Names(), (Names{"a.pwk", "b.pwk"}));
}

}  // namespace
}  // namespace penwick
