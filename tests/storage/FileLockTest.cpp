#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "TempFolder.h"
#include "storage/FileLock.h"
#include "storage/NameHash.h"

namespace penwick {
namespace {

using Outcome = FileLock::Outcome;
using fixtures::TempFolder;

// Whether another process could take the lock now, as flock(1) would try it.
bool FreeForOthers(const std::string& lockFile) {
  const int fd = ::open(lockFile.c_str(), O_RDONLY);
  if (fd < 0) return true;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

TEST(FileLock, TheLockFileLiesBesideTheRegisterUnderABoundedName) {
  EXPECT_EQ(LockFileName("house.pwk"), ".house.pwk.lock");
  const std::string longest(249, 'r');  // "." + 249 + ".lock": 255 bytes, as long as a name may be
  EXPECT_EQ(LockFileName(longest), "." + longest + ".lock");
  const std::string tooLong(250, 'r');
  EXPECT_EQ(LockFileName(tooLong), ".penwick-lock-" + NameHashText(tooLong) + ".lock");
  EXPECT_NE(LockFileName(tooLong), LockFileName(tooLong + "s"));

  TempFolder folder;
  ASSERT_EQ(::mkdir(folder.File("data").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("data/real.pwk", folder.File("link.pwk").c_str()), 0);
  EXPECT_EQ(LockFilePath(folder.File("house.pwk")), folder.File(".house.pwk.lock"));
  EXPECT_EQ(LockFilePath(folder.File("link.pwk")), folder.File("data/.real.pwk.lock"));
}

TEST(FileLock, OneHolderAtATimeAndTheLockFileStays) {
  TempFolder folder;
  const std::string path = folder.File("house.pwk");
  const std::string lockFile = folder.File(".house.pwk.lock");
  const FileLock none;
  Outcome outcome{};
  FileLock first = FileLock::Take(path, none, outcome);
  EXPECT_EQ(outcome, Outcome::Held);
  EXPECT_TRUE(first.Held());
  EXPECT_FALSE(FreeForOthers(lockFile));
  // Who holds it, for a person who looks.
  const std::string holder = fixtures::ReadWholeFile(lockFile);
  EXPECT_TRUE(holder.starts_with("user ")) << holder;
  EXPECT_NE(holder.find("\npid " + std::to_string(::getpid()) + "\n"), std::string::npos) << holder;

  // Another window is refused; the holder itself shares its own lock.
  FileLock second = FileLock::Take(path, none, outcome);
  EXPECT_EQ(outcome, Outcome::Elsewhere);
  EXPECT_FALSE(second.Held());
  FileLock shared = FileLock::Take(path, first, outcome);
  EXPECT_EQ(outcome, Outcome::Held);
  first.Release();
  EXPECT_FALSE(FreeForOthers(lockFile));  // the shared one still holds it
  shared = FileLock();
  EXPECT_TRUE(FreeForOthers(lockFile));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{".house.pwk.lock"});

  FileLock again = FileLock::Take(path, none, outcome);
  EXPECT_EQ(outcome, Outcome::Held);
  const FileLock moved = std::move(again);
  EXPECT_TRUE(moved.Held());
  EXPECT_FALSE(FreeForOthers(lockFile));
}

TEST(FileLock, NoLockWhereNoLockFileCanBeMadeAndAFailureWithItsReasonOtherwise) {
  TempFolder folder;
  // A folder or a link in the lock file's place is never followed or written.
  ASSERT_EQ(::mkdir(folder.File(".dir.pwk.lock").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("victim", folder.File(".link.pwk.lock").c_str()), 0);
  ASSERT_EQ(::mkfifo(folder.File(".fifo.pwk.lock").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(folder.File("readonly").c_str(), 0500), 0);
  struct Case {
    const char* Name;
    Outcome Expected;
    const char* Reason;
  };
  const Case cases[] = {
      {"dir.pwk", Outcome::Failed, "The lock file is not a regular file"},
      {"link.pwk", Outcome::Failed, "The lock file is a symbolic link"},
      {"fifo.pwk", Outcome::Failed, "The lock file is not a regular file"},
      {"no-such-folder/house.pwk", Outcome::NoLockFile, ""},
      // Root writes in any folder: there the read-only folder has its lock file.
      {"readonly/house.pwk", ::geteuid() == 0 ? Outcome::Held : Outcome::NoLockFile, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Outcome outcome{};
    std::string reason = "stale";
    const FileLock lock = FileLock::Take(folder.File(c.Name), FileLock(), outcome, reason);
    EXPECT_EQ(outcome, c.Expected);
    EXPECT_EQ(reason, c.Reason);
    EXPECT_EQ(lock.Held(), c.Expected == Outcome::Held);
  }
  EXPECT_EQ(::access(folder.File("victim").c_str(), F_OK), -1);
  ::chmod(folder.File("readonly").c_str(), 0700);
}

// Run by ctest with tests/storage/NoFlock.cpp preloaded, which makes flock(2)
// fail as on a file system without it.
TEST(FileLockWithoutFlock, TheFailureIsReportedWithTheSystemsReason) {
  if (!std::getenv("PENWICK_TEST_NO_FLOCK")) GTEST_SKIP() << "run by ctest with NoFlock preloaded";
  TempFolder folder;
  Outcome outcome{};
  std::string reason;
  const FileLock lock = FileLock::Take(folder.File("house.pwk"), FileLock(), outcome, reason);
  EXPECT_EQ(outcome, Outcome::Failed);
  EXPECT_EQ(reason, "Cannot lock the lock file: No locks available");
  EXPECT_FALSE(lock.Held());
}

}  // namespace
}  // namespace penwick
