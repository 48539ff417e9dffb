/*
 * Checks WriteFileAtomically against real folders on disk, and SaveRegisterFile once at the end,
 * by comparing the reported result with what is then found there. A typical test writes kOld,
 * saves kNew over it, and compares the content and the exact list of names in the folder, so a
 * forgotten temporary file shows up as an extra name. Where a step must fail, the test sets fields
 * of a TestFileOps before the save; its overrides then fail, shorten or count calls and hand the
 * rest to FileOps. Its counters run on across saves, so tests that depend on them start with a
 * fresh object.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Rows.h"
#include "SampleRegister.h"
#include "TempFolder.h"
#include "core/RegisterFile.h"
#include "storage/AtomicFile.h"
#include "storage/Backups.h"
#include "storage/NameHash.h"
#include "storage/RegisterFileIo.h"

namespace penwick {
namespace {

using Names = std::vector<std::string>;
using fixtures::ReadWholeFile;
using fixtures::TempFolder;
using fixtures::WriteWholeFile;

// 18 bytes, far shorter than kNew, so going back from kNew to kOld in place also needs the file
// cut.
const std::string kOld = "the old register\r\n";
const std::string kNew(50000, 'n');  // long enough to take several writes

// Follows links, so for a link this is the mode of its target. The mask drops the file type but
// keeps the set-id and sticky bits. If stat fails, the expectation is recorded and the zeroed
// struct gives 0.
mode_t Permissions(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Uses lstat because stat would look through the link at its target. A path that does not exist
// counts as no link.
bool IsLink(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Has no base class, so a handler for std::exception lets it pass, and EXPECT_THROW can ask for
// exactly this type.
struct Killed {};

// File operations that fail, or write little at a time, on demand.
class TestFileOps : public FileOps {
 public:
  // Negative means no limit, and 0 makes the first write fail. The limit is measured against
  // Written, which runs on over the life of the object, not per save.
  long FailWriteAfter = -1;  // bytes written before every further write fails
  int WriteError = ENOSPC;
  unsigned long Chunk = 0;  // most bytes one write takes; 0: no limit
  bool InterruptEveryOtherWrite = false;
  // This and the four error fields below hold an errno value to report; 0 lets the call through to
  // FileOps.
  int SyncError = 0;
  int RenameError = 0;
  int CreateError = 0;
  int CloseError = 0;
  int FolderSyncError = 0;
  bool DieBeforeRename = false;  // throws Killed, as a save killed after its last write
  // Bytes that FileOps::Write really took; failures made up here add nothing.
  long Written = 0;
  int FolderSyncs = 0;

  // The checks run in a fixed order: interruption, spent limit, chunk size, then trimming to the
  // limit. With FailWriteAfter 20000 and no Chunk, a first call with 50000 bytes is cut to 20000,
  // and the next call finds Written at 20000 and fails with WriteError.
  long Write(int fd, const char* data, unsigned long size) override {
    // The count starts at 0, so the first call is interrupted, the second goes through, and so on.
    // An interrupted call takes no data, so the caller has to offer the same bytes again.
    if (InterruptEveryOtherWrite && (calls_++ % 2 == 0)) {
      errno = EINTR;
      return -1;
    }
    if (FailWriteAfter >= 0 && Written >= FailWriteAfter) {
      errno = WriteError;
      return -1;
    }
    if (Chunk > 0 && size > Chunk) size = Chunk;
    // Lets the write that crosses the limit succeed in part, so that Written stops exactly on it.
    // The subtraction cannot reach zero or below, as the check above has already returned once the
    // limit was met.
    if (FailWriteAfter >= 0 && Written + static_cast<long>(size) > FailWriteAfter) {
      size = static_cast<unsigned long>(FailWriteAfter - Written);
    }
    const long n = FileOps::Write(fd, data, size);
    // The system may take fewer bytes than offered or return -1, so the result is counted and not
    // the size asked for.
    if (n > 0) Written += n;
    return n;
  }
  int Sync(int fd) override {
    if (SyncError == 0) return FileOps::Sync(fd);
    errno = SyncError;
    return -1;
  }
  int Rename(const char* from, const char* to) override {
    // Leaves before the real rename, so the new content still sits under its temporary name and
    // the old file is untouched.
    if (DieBeforeRename) throw Killed{};
    if (RenameError == 0) return FileOps::Rename(from, to);
    errno = RenameError;
    return -1;
  }
  // A made-up failure returns before the pattern is used, so no file exists that would need
  // removing.
  int CreateTemporary(char* pattern) override {
    if (CreateError == 0) return FileOps::CreateTemporary(pattern);
    errno = CreateError;
    return -1;
  }
  int Close(int fd) override {
    // The descriptor is really closed even when a failure is to be reported; otherwise each such
    // case would leak one. The error is set afterwards because the real close may change errno
    // itself.
    const int rc = FileOps::Close(fd);
    if (CloseError == 0) return rc;
    errno = CloseError;
    return -1;
  }
  int SyncFolder(int fd) override {
    // Counted before the failure is decided, so a test can tell a flush that failed from one that
    // was not tried.
    ++FolderSyncs;
    if (FolderSyncError == 0) return FileOps::SyncFolder(fd);
    errno = FolderSyncError;
    return -1;
  }

 private:
  // Advances only while InterruptEveryOtherWrite is set, since the && in Write stops before it
  // otherwise.
  int calls_ = 0;
};

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNothingElse) {
  TempFolder folder;
  const std::string path = folder.File("reg.pwk");
  WriteWholeFile(path, kOld);
  TestFileOps ops;
  // 4093 does not divide 50000: twelve full writes take 49116 bytes and a thirteenth the last 884.
  // A loop that lost its place after a short or interrupted write would show in the content
  // compared below.
  ops.Chunk = 4093;  // short writes
  ops.InterruptEveryOtherWrite = true;
  const Result<FileStamp> result = WriteFileAtomically(path, kNew, ops);
  ASSERT_TRUE(result.Ok()) << result.Error();
  EXPECT_EQ(ReadWholeFile(path), kNew);
  EXPECT_EQ(folder.Names(), Names{"reg.pwk"});
}

TEST(WriteFileAtomically, AnyFailureLeavesTheOldFileAndNoTemporaryFile) {
  // Error is the errno whose system text the message must contain, and Step a word that must name
  // the step that failed, so a failure reported under the wrong step is caught too.
  struct Case {
    const char* What;
    // A plain function pointer is enough because the lambdas in the table capture nothing; they
    // work on the object they are given.
    void (*Arrange)(TestFileOps&);
    int Error;
    const char* Step;
  };
  const Case cases[] = {
      {"write fails half-way", [](TestFileOps& ops) { ops.FailWriteAfter = 20000; }, ENOSPC,
       "write"},
      {"write fails at once",
       [](TestFileOps& ops) {
         ops.FailWriteAfter = 0;
         ops.WriteError = EIO;
       },
       EIO, "write"},
      {"the temporary file cannot be made", [](TestFileOps& ops) { ops.CreateError = EMFILE; },
       EMFILE, "temporary"},
      {"flush fails", [](TestFileOps& ops) { ops.SyncError = EIO; }, EIO, "flush"},
      {"close fails", [](TestFileOps& ops) { ops.CloseError = EDQUOT; }, EDQUOT, "close"},
      {"rename fails", [](TestFileOps& ops) { ops.RenameError = EXDEV; }, EXDEV, "replace"},
  };
  for (const Case& c : cases) {
    // Without an old file the folder must end up empty, which also catches a half-made new
    // register left under its final name.
    for (const bool oldFileExists : {true, false}) {
      SCOPED_TRACE(std::string(c.What) + (oldFileExists ? ", old file" : ", new file"));
      TempFolder folder;
      const std::string path = folder.File("reg.pwk");
      if (oldFileExists) WriteWholeFile(path, kOld);
      // Made afresh for each run, since Written from an earlier run would use up the limit of this
      // one.
      TestFileOps ops;
      c.Arrange(ops);
      const Result<FileStamp> result = WriteFileAtomically(path, kNew, ops);
      EXPECT_FALSE(result.Ok());
      EXPECT_TRUE(Contains(result.Error(), std::strerror(c.Error))) << result.Error();
      EXPECT_TRUE(Contains(result.Error(), c.Step)) << result.Error();
      if (oldFileExists) {
        EXPECT_EQ(ReadWholeFile(path), kOld);
        EXPECT_EQ(folder.Names(), Names{"reg.pwk"});
      } else {
        EXPECT_EQ(folder.Names(), Names{});
      }
      // ENOSPC picks out the half-way case because no other row uses it. Another row with that
      // error would be held to 20000 bytes as well.
      if (c.Error == ENOSPC) {
        EXPECT_EQ(ops.Written, 20000);  // it did fail half-way
      }
    }
  }
}

TEST(WriteFileAtomically, SaysWhyTheFileCannotBeWritten) {
  TempFolder folder;
  // The number is the errno whose text must appear in the message; 0 asks just for a message that
  // is not empty.
  const std::pair<std::string, int> cases[] = {
      {folder.File("no-such-folder/reg.pwk"), ENOENT},
      {folder.Path(), EISDIR},
      {"/proc/penwick-test.pwk", 0},  // whatever the system says, it is said
  };
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path);
    const Result<FileStamp> result = WriteFileAtomically(path, kNew);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.Error().empty());
    if (error != 0) {
      EXPECT_TRUE(Contains(result.Error(), std::strerror(error))) << result.Error();
    }
  }
  EXPECT_EQ(::access("/proc/penwick-test.pwk", F_OK), -1);
  // Also shows that the missing parent folder was not created along the way.
  EXPECT_EQ(folder.Names(), Names{});
}

TEST(WriteFileAtomically, KeepsTheOldFilesPermissions) {
  TempFolder folder;
  const std::string path = folder.File("reg.pwk");
  // Each mode has the owner's write bit, since a file without it is refused. 0604 and 0666 are
  // modes that a new file would not get under a common umask such as 022, so they must come from
  // the old file.
  for (const mode_t mode : {0604, 0640, 0600, 0666}) {
    WriteWholeFile(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
    EXPECT_EQ(Permissions(path), mode) << std::oct << mode;
  }
}

TEST(WriteFileAtomically, GivesANewFileTheUsualPermissions) {
  TempFolder folder;
  // A new file's usual mode is 0666 less the umask: 0666 without 027 is 0640. The umask belongs to
  // the whole process, so it is put back before the first assertion that could leave the test.
  const mode_t saved = ::umask(027);
  const Result<FileStamp> result = WriteFileAtomically(folder.File("new.pwk"), kNew);
  ::umask(saved);
  ASSERT_TRUE(result.Ok()) << result.Error();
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
  // The save has to go from links/reg.pwk to links/first.pwk to data/real.pwk, reading each
  // relative target from the folder of its link. Renaming onto the name as given would replace the
  // link itself and leave real.pwk old.
  ASSERT_EQ(::symlink("first.pwk", folder.File("links/reg.pwk").c_str()), 0);

  const Result<FileStamp> result = WriteFileAtomically(folder.File("links/reg.pwk"), kNew);
  ASSERT_TRUE(result.Ok()) << result.Error();
  EXPECT_TRUE(IsLink(folder.File("links/reg.pwk")));
  EXPECT_TRUE(IsLink(folder.File("links/first.pwk")));
  EXPECT_EQ(ReadWholeFile(target), kNew);
  EXPECT_EQ(Permissions(target), 0640u);
  // Both folders are listed, so a temporary file left beside the target or beside the links is
  // noticed.
  EXPECT_EQ(fixtures::NamesIn(folder.File("data")), Names{"real.pwk"});
  EXPECT_EQ(fixtures::NamesIn(folder.File("links")), (Names{"first.pwk", "reg.pwk"}));
}

TEST(WriteFileAtomically, ALinkToNoFileYetGetsItsTargetCreated) {
  TempFolder folder;
  // The link exists but stat on it finds nothing, so a missing target must not be taken for a
  // missing name: replacing the link with a file would fail the IsLink check below.
  ASSERT_EQ(::symlink("real.pwk", folder.File("reg.pwk").c_str()), 0);
  const Result<FileStamp> result = WriteFileAtomically(folder.File("reg.pwk"), kNew);
  ASSERT_TRUE(result.Ok()) << result.Error();
  EXPECT_TRUE(IsLink(folder.File("reg.pwk")));
  EXPECT_EQ(ReadWholeFile(folder.File("real.pwk")), kNew);
}

TEST(WriteFileAtomically, ALoopOfLinksIsRefused) {
  TempFolder folder;
  // The two links lead to each other, so following them has no end. The save must stop with the
  // system's ELOOP text and leave both in place.
  ASSERT_EQ(::symlink("b.pwk", folder.File("a.pwk").c_str()), 0);
  ASSERT_EQ(::symlink("a.pwk", folder.File("b.pwk").c_str()), 0);
  const Result<FileStamp> result = WriteFileAtomically(folder.File("a.pwk"), kNew);
  EXPECT_FALSE(result.Ok());
  EXPECT_TRUE(Contains(result.Error(), std::strerror(ELOOP))) << result.Error();
  EXPECT_EQ(folder.Names(), (Names{"a.pwk", "b.pwk"}));
}

// A first save with no failures counts the writes; then one save is run for each of them, with
// that write failing.
TEST(WriteFileAtomically, FailsAtEveryWriteInTurnAndKeepsTheOldFile) {
  TestFileOps counting;
  counting.Chunk = 4096;
  TempFolder scratch;
  ASSERT_TRUE(WriteFileAtomically(scratch.File("count.pwk"), kNew, counting).Ok());
  // Rounds up so that the last, partial write counts: 50000 + 4095 is 54095, and divided by 4096
  // that gives 13.
  const long writes = (counting.Written + 4095) / 4096;
  // Guards the loop below: if kNew were made short, it would try few writes or none and still
  // pass.
  ASSERT_GT(writes, 5);
  for (long failing = 0; failing < writes; ++failing) {
    SCOPED_TRACE("write " + std::to_string(failing + 1));
    TempFolder folder;
    const std::string path = folder.File("reg.pwk");
    WriteWholeFile(path, kOld);
    TestFileOps ops;
    ops.Chunk = 4096;
    // The limit falls on a chunk boundary, so exactly the chosen write fails. With failing at 0
    // nothing is written; at 12, 49152 bytes are in and the last 848 are refused.
    ops.FailWriteAfter = failing * 4096;
    ops.WriteError = failing % 2 ? EFBIG : ENOSPC;
    const Result<FileStamp> result = WriteFileAtomically(path, kNew, ops);
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(Contains(result.Error(), std::strerror(ops.WriteError))) << result.Error();
    EXPECT_EQ(ReadWholeFile(path), kOld);
    EXPECT_EQ(folder.Names(), Names{"reg.pwk"});
  }
}

TEST(WriteFileAtomically, AFailingFolderFlushAfterTheRenameStillSaves) {
  // The file itself is flushed and in place; only the folder entry's
  // durability is left to the system.
  TempFolder folder;
  const std::string path = folder.File("reg.pwk");
  WriteWholeFile(path, kOld);
  TestFileOps ops;
  ops.FolderSyncError = EIO;
  const Result<FileStamp> result = WriteFileAtomically(path, kNew, ops);
  EXPECT_TRUE(result.Ok()) << result.Error();
  // Without this count the test would also pass if the folder were not flushed at all and the
  // error never arose.
  EXPECT_EQ(ops.FolderSyncs, 1);
  EXPECT_EQ(ReadWholeFile(path), kNew);
  EXPECT_EQ(folder.Names(), Names{"reg.pwk"});
}

TEST(WriteFileAtomically, ANameAsLongAsTheSystemAllowsCanBeSaved) {
  TempFolder folder;
  // 255 bytes is the usual limit for one name on Linux file systems. A temporary name made by
  // adding to the register's own name would go over it, so it must be formed in another way.
  for (const std::size_t length : {247u, 248u, 255u}) {
    SCOPED_TRACE(length);
    const std::string path = folder.File(std::string(length - 4, 'r') + ".pwk");
    const Result<FileStamp> result = WriteFileAtomically(path, kNew);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(ReadWholeFile(path), kNew);
    ::unlink(path.c_str());
  }
}

TEST(WriteFileAtomically, TheNextSaveRemovesWhatAKilledSaveLeft) {
  TempFolder folder;
  const std::string path = folder.File("reg.pwk");
  WriteWholeFile(path, kOld);
  WriteWholeFile(folder.File("other.pwk"), kOld);
  // Two killed saves of the same register must both leave a file, which the count of six below
  // confirms: a save that dies before its rename has not swept up its predecessor's.
  for (int killed = 0; killed < 2; ++killed) {
    TestFileOps dying;
    dying.DieBeforeRename = true;
    EXPECT_THROW(static_cast<void>(WriteFileAtomically(path, kNew, dying)), Killed);
  }
  TestFileOps dyingOther;
  dyingOther.DieBeforeRename = true;
  EXPECT_THROW(static_cast<void>(WriteFileAtomically(folder.File("other.pwk"), kNew, dyingOther)),
               Killed);
  WriteWholeFile(folder.File(".penwick-save-notes"), "mine");
  // The six are the two registers, the notes file, two leftovers of reg.pwk and one of other.pwk.
  ASSERT_EQ(folder.Names().size(), 6u);  // three left behind

  ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
  EXPECT_EQ(ReadWholeFile(path), kNew);
  // Only this register's leftovers go; another register's, and files of
  // other names, stay.
  const Names names = folder.Names();
  // Left are the two registers, the notes file and the leftover of other.pwk. The last two share
  // the prefix counted next, so a sweep that went by that prefix alone would remove too much.
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& n) { return n.starts_with(".penwick-save-"); }),
            2);
  EXPECT_EQ(ReadWholeFile(folder.File("other.pwk")), kOld);
}

// The modes 0044 and 0066 show that it is the owner's bit that counts: 0066 lets group and others
// write and is refused all the same.
TEST(WriteFileAtomically, RefusesAFileWithoutWritePermissionAsEditorsDo) {
  TempFolder folder;
  const std::string path = folder.File("reg.pwk");
  // Without its owner's write bit a file is read-only, for root as well.
  for (const mode_t mode : {0444, 0400, 0044, 0066}) {
    SCOPED_TRACE(::testing::PrintToString(mode));
    WriteWholeFile(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    const Result<FileStamp> result = WriteFileAtomically(path, kNew);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), "Cannot replace the file: it is read-only");
    EXPECT_EQ(Permissions(path), mode);
    // Gives the owner access again, without which an ordinary user could neither read the file
    // here nor write it afresh in the next round.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(path), kOld);
    EXPECT_EQ(folder.Names(), Names{"reg.pwk"});
  }
}

TEST(WriteFileAtomically, RefusesLinksOfAndToAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to another user";
  constexpr uid_t kOther = 65534;
  TempFolder folder;
  // Lets other users create and rename files here, so a refusal below cannot come from the
  // folder's own permissions.
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
  const std::string theirs = folder.File("theirs.pwk");
  WriteWholeFile(theirs, kOld);
  ASSERT_EQ(::chown(theirs.c_str(), kOther, kOther), 0);
  const std::string mine = folder.File("mine.pwk");
  WriteWholeFile(mine, kOld);
  ASSERT_EQ(::symlink("theirs.pwk", folder.File("to-theirs.pwk").c_str()), 0);
  ASSERT_EQ(::symlink("mine.pwk", folder.File("planted.pwk").c_str()), 0);
  // lchown changes the link itself; chown would follow it and give mine.pwk away instead, and the
  // case would no longer be a link of another user to a file of ours.
  ASSERT_EQ(::lchown(folder.File("planted.pwk").c_str(), kOther, kOther), 0);

  // One row for each direction: our link to another user's file, and another user's link to ours.
  // The messages are compared whole, so the two reasons cannot be mixed up.
  const std::pair<std::string, std::string> cases[] = {
      {"to-theirs.pwk", "Cannot replace the file: the link leads to a file of another user"},
      {"planted.pwk", "Cannot replace the file: the link belongs to another user"},
  };
  for (const auto& [link, message] : cases) {
    SCOPED_TRACE(link);
    const Result<FileStamp> result = WriteFileAtomically(folder.File(link), kNew);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), message);
  }
  EXPECT_EQ(ReadWholeFile(theirs), kOld);
  EXPECT_EQ(ReadWholeFile(mine), kOld);
  // Two files and two links, so neither refusal left a temporary file.
  EXPECT_EQ(folder.Names().size(), 4u);
  // The file of another user itself, named directly, is its folder's matter.
  EXPECT_TRUE(WriteFileAtomically(theirs, kNew).Ok());
}

TEST(WriteFileAtomically, NeverSweepsTheTemporaryFileOfALiveSave) {
  TempFolder folder;
  const std::string path = folder.File("reg.pwk");
  WriteWholeFile(path, kOld);
  // Builds names as a save of reg.pwk would, with the hash of the file name in them, so that the
  // sweep takes both files for its own and the lock alone tells them apart.
  const std::string prefix = ".penwick-save-" + NameHashText("reg.pwk") + "-";
  // One left by a killed save, and one a live save is writing: it holds it locked.
  WriteWholeFile(folder.File(prefix + "killed"), "part");
  WriteWholeFile(folder.File(prefix + "living"), "part");
  const int live = ::open(folder.File(prefix + "living").c_str(), O_RDONLY);
  ASSERT_GE(live, 0);
  // flock belongs to the open file, not to the process, so a lock taken here also holds against a
  // descriptor that the save opens in the same process. That is why no second process is needed.
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
  EXPECT_EQ(folder.Names(), (Names{prefix + "living", "reg.pwk"}));
  ::close(live);
  // Closing the descriptor has released the lock, so the same file now counts as left behind and
  // goes.
  ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
  EXPECT_EQ(folder.Names(), Names{"reg.pwk"});
}

TEST(WriteFileAtomically, ParallelSavesOfOneFileAllSucceed) {
  TempFolder folder;
  const std::string path = folder.File("reg.pwk");
  constexpr int kWriters = 8;
  constexpr int kSaves = 40;
  // One slot per writer, made before the threads start. Each thread touches its own slot alone, so
  // no lock is needed, and the test reads them after the joins.
  std::vector<std::string> errors(kWriters);
  std::vector<std::thread> writers;
  writers.reserve(kWriters);
  for (int w = 0; w < kWriters; ++w) {
    // The index is captured by value because the loop changes it while the thread runs. The rest
    // is captured by reference and outlives the threads, which are joined below.
    writers.emplace_back([&, w] {
      // Each writer has its own letter and length: writer 3 saves 20003 times 'd'. Any mix of two
      // saves would therefore show.
      const std::string content(20000 + w, static_cast<char>('a' + w));
      for (int i = 0; i < kSaves && errors[w].empty(); ++i) {
        const Result<FileStamp> result = WriteFileAtomically(path, content);
        if (!result.Ok()) errors[w] = result.Error();
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  for (int w = 0; w < kWriters; ++w) EXPECT_EQ(errors[w], "") << "writer " << w;
  const std::string last = ReadWholeFile(path);
  ASSERT_GE(last.size(), 20000u);
  // Whichever save came last, the file must consist of one letter throughout; a second letter
  // would mean that two saves ran into each other. The size check above also makes last[0] valid.
  EXPECT_EQ(last, std::string(last.size(), last[0]));
  EXPECT_EQ(folder.Names(), Names{"reg.pwk"});
}

// An ACL as the kernel keeps it: the owner, user 4242 and the mask may read
// and write, the group read, others nothing.
std::string SampleAcl() {
  // Two 16-bit fields and a 32-bit one fill 8 bytes without padding, so on a little-endian machine
  // the entries can be appended just as they lie in memory.
  struct Entry {
    std::uint16_t Tag, Perm;
    std::uint32_t Id;
  };
  // The kernel wants the entries in this order of tags. The named user is the second one, which a
  // later test relies on when it overwrites the id. With the 4-byte header the value is 44 bytes
  // long.
  const Entry entries[] = {{0x01, 6, 0xFFFFFFFF},
                           {0x02, 6, 4242},
                           {0x04, 4, 0xFFFFFFFF},
                           {0x10, 6, 0xFFFFFFFF},
                           {0x20, 0, 0xFFFFFFFF}};
  std::string acl(4, '\0');
  acl[0] = 2;  // the format's version, little-endian
  for (const Entry& e : entries) acl.append(reinterpret_cast<const char*>(&e), sizeof e);
  return acl;
}

// A failure comes back as text with the system's reason, so a comparison fails with a readable
// message. A value longer than the buffer is reported that way too, not cut short.
std::string Attribute(const std::string& path, const char* name) {
  char value[256];
  const ssize_t size = ::getxattr(path.c_str(), name, value, sizeof value);
  return size < 0 ? std::string("(none: ") + std::strerror(errno) + ")"
                  : std::string(value, static_cast<std::size_t>(size));
}

TEST(WriteFileAtomically, KeepsTheAclAndTheExtendedAttributes) {
  TempFolder folder;
  const std::string path = folder.File("reg.pwk");
  WriteWholeFile(path, kOld);
  const std::string acl = SampleAcl();
  if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
      ::setxattr(path.c_str(), "user.penwick.colour", "blue", 4, 0) != 0)
    GTEST_SKIP() << "the file system keeps no ACL or attributes: " << std::strerror(errno);
  // Read after the ACL is set, because setting it changes the mode: the mask takes the place of
  // the group bits, which gives 0660 here.
  const mode_t mode = Permissions(path);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);

  const Result<FileStamp> result = WriteFileAtomically(path, kNew);
  ASSERT_TRUE(result.Ok()) << result.Error();
  EXPECT_EQ(ReadWholeFile(path), kNew);
  EXPECT_EQ(Attribute(path, "system.posix_acl_access"), acl);
  EXPECT_EQ(Attribute(path, "user.penwick.colour"), "blue");
  EXPECT_EQ(Permissions(path), mode);
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  // Proves that the ACL and attributes were carried over to another file, not merely left alone on
  // the old one.
  EXPECT_NE(after.st_ino, before.st_ino);  // a new file, renamed into place
  EXPECT_EQ(folder.Names(), Names{"reg.pwk"});
}

TEST(WriteFileAtomically, WritesAFileWithTwoNamesInPlaceOnceItsOldContentIsKept) {
  TempFolder folder;
  const std::string path = folder.File("reg.pwk");
  const std::string other = folder.File("also.pwk");
  WriteWholeFile(path, kOld);
  // A hard link: both names lead to one file. A rename would move just one of them to the new
  // content and leave the other on the old.
  ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);

  // Without a keeper of the old content it is refused, and nothing changes.
  const Result<FileStamp> refused = WriteFileAtomically(path, kNew);
  EXPECT_FALSE(refused.Ok());
  EXPECT_EQ(refused.Error(),
            "Cannot replace the file without losing its owner, its other names or its sharing");
  EXPECT_EQ(ReadWholeFile(other), kOld);

  std::vector<std::string> kept;
  TestFileOps ops;
  ops.Chunk = 4093;
  // The keeper receives the old content and must succeed for the save to go on. It copies the view
  // into a string, as the bytes need not outlive the call.
  const Result<FileStamp> result = WriteFileAtomically(path, kNew, ops, [&](std::string_view old) {
    kept.emplace_back(old);
    return Result<>();
  });
  ASSERT_TRUE(result.Ok()) << result.Error();
  // One entry, equal to kOld: the keeper was called exactly once, and before the old content was
  // lost.
  EXPECT_EQ(kept, std::vector<std::string>{kOld});
  EXPECT_EQ(ReadWholeFile(other), kNew);  // one file under both names still
  EXPECT_EQ(result.Value().Content, kNew);
  EXPECT_EQ(folder.Names(), (Names{"also.pwk", "reg.pwk"}));

  // A shorter content cuts the file to its length.
  ASSERT_TRUE(
      WriteFileAtomically(path, kOld, ops, [](std::string_view) { return Result<>(); }).Ok());
  // 18 bytes went over 50000; without the cut the rest of kNew would still follow them.
  EXPECT_EQ(ReadWholeFile(other), kOld);
}

TEST(WriteFileAtomically, AFailedWriteInPlaceLeavesTheOldContent) {
  // Unlike in the table for replaced files, Error is the whole message here.
  struct Case {
    const char* What;
    void (*Arrange)(TestFileOps&);
    const char* KeeperSays;
    const char* Error;
  };
  const Case cases[] = {
      {"the copy cannot be kept", [](TestFileOps&) {},
       "Cannot write the backup: Disk quota exceeded",
       "Cannot write the backup: Disk quota exceeded"},
      {"write fails half-way", [](TestFileOps& ops) { ops.FailWriteAfter = 20000; }, "",
       "Cannot write the file: No space left on device"},
      {"flush fails", [](TestFileOps& ops) { ops.SyncError = EIO; }, "",
       "Cannot flush the file to disk: Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TempFolder folder;
    const std::string path = folder.File("reg.pwk");
    WriteWholeFile(path, kOld);
    ASSERT_EQ(::link(path.c_str(), folder.File("also.pwk").c_str()), 0);
    TestFileOps ops;
    c.Arrange(ops);
    const Result<FileStamp> result =
        WriteFileAtomically(path, kNew, ops, [&](std::string_view) -> Result<> {
          // A keeper's failure must stop the save before the file is touched, and its text must
          // come back as the error with nothing added.
          if (*c.KeeperSays != '\0') return Failure{c.KeeperSays};
          return {};
        });
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), c.Error);
    // In the half-way case 20000 bytes have been accepted and each further Write through ops fails
    // too, so the old content cannot be put back by way of that call.
    EXPECT_EQ(ReadWholeFile(path), kOld);
    EXPECT_EQ(folder.Names(), (Names{"also.pwk", "reg.pwk"}));
  }
}

TEST(SaveRegisterFile, AnotherUsersSharedRegisterKeepsItsOwnerAndAclAndABackup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  constexpr uid_t kOwner = 4242;
  TempFolder folder;
  // The guest has to create the state folder in here, which the folder's own permissions might not
  // allow.
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
  const std::string path = folder.File("house.pwk");
  const std::string old = FormatRegisterFile(fixtures::SampleRegister());
  WriteWholeFile(path, old);
  ASSERT_EQ(::chown(path.c_str(), kOwner, kOwner), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  // The owner shares the register with nobody, who may read and write it.
  std::string acl = SampleAcl();
  const std::uint32_t guest = nobody->pw_uid;
  // Replaces user 4242 in the sample by the guest. The id lies at byte 16: 4 bytes of header, 8 of
  // the first entry, then 4 for the tag and permissions of the second.
  std::memcpy(acl.data() + 4 + 8 + 4, &guest, sizeof guest);
  if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "the file system keeps no ACL: " << std::strerror(errno);

  Register changed = fixtures::SampleRegister();
  changed.Row(2).Description = "Saved by the guest";
  const std::string state = folder.File("state");
  // Giving up root cannot be undone, so the save runs in a child process while the parent keeps
  // the rights to inspect the result.
  const pid_t child = ::fork();
  if (child == 0) {
    // The group has to change first: once the user is no longer root, the process may not switch
    // groups. Exit code 2 sets a failure here apart from a failed save, which gives 1.
    if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) std::_Exit(2);
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    // _Exit ends the child without running destructors or exit handlers, so its copies of the
    // parent's objects, the folder among them, do no cleaning up of their own.
    std::_Exit(SaveRegisterFile(path, changed).Ok() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code, so this must hold before the code is read.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  EXPECT_EQ(ReadWholeFile(path), FormatRegisterFile(changed));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The guest could not give a new file to another user, so an unchanged owner means that the
  // existing file was written in place and not replaced.
  EXPECT_EQ(info.st_uid, kOwner);
  EXPECT_EQ(info.st_gid, kOwner);
  EXPECT_EQ(Attribute(path, "system.posix_acl_access"), acl);
  // The old register, kept before it was written over.
  const std::string backups = state + "/penwick/backups";
  const Names kept = fixtures::NamesIn(backups);
  // Exactly one backup, made by the child under the state folder it set in its own environment.
  // Its content must be the register as it was before the guest's change.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadWholeFile(backups + "/" + kept[0]), old);
}

}  // namespace
}  // namespace penwick
