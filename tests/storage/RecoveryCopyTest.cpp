#include "storage/RecoveryCopy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "TempFolder.h"

namespace penwick {
namespace {

using fixtures::NamesIn;
using fixtures::ReadWholeFile;
using fixtures::TempFolder;

// A process of its own that writes a copy of `content` for `registerPath`,
// then, as asked, ends at once without removing it, removes its register's
// copy first, or stays until it is killed. Its process id.
enum class Then { Ends, LosesItsCopy, Stays };
pid_t CopyingProcess(const std::string& folder, const std::string& content,
                     const std::string& registerPath, Then then) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    RecoveryCopy copy(folder);
    const bool written = copy.Write(content, registerPath).Ok();
    if (then == Then::LosesItsCopy) ::unlink(copy.Path().c_str());
    const char answer = written ? 'y' : 'n';
    (void)!::write(ready[1], &answer, 1);
    if (then == Then::Stays) ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char answer = 'n';
  const bool told = ::read(ready[0], &answer, 1) == 1;
  ::close(ready[0]);
  return told && answer == 'y' ? child : -1;
}

void Reap(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
}

TEST(RecoveryCopy, IsWrittenWholeAndRemovedWithItsInfo) {
  TempFolder state;
  const std::string folder = state.File("penwick/recovery");
  RecoveryCopy copy(folder);
  EXPECT_FALSE(copy.Exists());
  ASSERT_TRUE(copy.Write("1\r\nfirst\r\n", "/home/u/house.pwk").Ok());
  ASSERT_TRUE(copy.Write("2\r\nsecond\r\n", "/home/u/other.pwk").Ok());
  EXPECT_TRUE(copy.Exists());
  EXPECT_EQ(ReadWholeFile(copy.Path()), "2\r\nsecond\r\n");
  EXPECT_EQ(NamesIn(folder).size(), 2u);  // the copy and its info, no temporary file
  // For this user only, whatever the umask.
  struct stat info {};
  ASSERT_EQ(::stat(copy.Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // A copy of a running process is never offered, this one's included.
  EXPECT_TRUE(LeftCopies(folder).empty());
  copy.Remove();
  EXPECT_FALSE(copy.Exists());
  EXPECT_TRUE(NamesIn(folder).empty());
}

TEST(RecoveryCopy, IsLeftOnceItsProcessIsKilledNewestFirstWithItsRegistersPath) {
  TempFolder state;
  const std::string& folder = state.Path();
  // Any character a path may hold comes back, blanks and line breaks too.
  const std::string odd = "/home/u/my odd\nregister.pwk";
  const pid_t first = CopyingProcess(folder, "first", odd, Then::Ends);
  ASSERT_GT(first, 0);
  Reap(first);
  const pid_t second = CopyingProcess(folder, "second", "", Then::Stays);
  ASSERT_GT(second, 0);
  // While it runs, its copy is its own.
  std::vector<LeftCopy> left = LeftCopies(folder);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].RegisterPath, odd);
  EXPECT_EQ(ReadWholeFile(left[0].Path), "first");

  ::kill(second, SIGKILL);
  Reap(second);
  left = LeftCopies(folder);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(ReadWholeFile(left[0].Path), "second");
  EXPECT_EQ(left[0].RegisterPath, "");  // a register with no file yet
  EXPECT_EQ(left[1].RegisterPath, odd);

  for (LeftCopy& copy : left) {
    ASSERT_TRUE(TakeLeftCopy(copy));
    RemoveLeftCopy(copy);
  }
  EXPECT_TRUE(NamesIn(folder).empty());
}

TEST(RecoveryCopy, AnInfoWithoutItsCopyIsNoCopyAndGoes) {
  TempFolder state;
  const pid_t child = CopyingProcess(state.Path(), "lost", "/home/u/house.pwk", Then::LosesItsCopy);
  ASSERT_GT(child, 0);
  Reap(child);
  EXPECT_EQ(NamesIn(state.Path()).size(), 1u);
  EXPECT_TRUE(LeftCopies(state.Path()).empty());
  EXPECT_TRUE(NamesIn(state.Path()).empty());
}

// Two Penwicks started together, two copies left: each takes one before it
// offers it, so neither offers the other's, and No removes only one's own.
TEST(RecoveryCopy, ACopyIsOfferedByOneProcessAtATime) {
  TempFolder state;
  for (const char* content : {"first", "second"}) {
    const pid_t child = CopyingProcess(state.Path(), content, "/home/u/house.pwk", Then::Ends);
    ASSERT_GT(child, 0);
    Reap(child);
  }
  std::vector<LeftCopy> one = LeftCopies(state.Path());
  ASSERT_EQ(one.size(), 2u);
  ASSERT_TRUE(TakeLeftCopy(one[0]));
  std::vector<LeftCopy> other = LeftCopies(state.Path());
  ASSERT_EQ(other.size(), 1u);
  EXPECT_FALSE(TakeLeftCopy(other.size() == 1 ? one[0] : other[0]));  // held by the first
  ASSERT_TRUE(TakeLeftCopy(other[0]));
  EXPECT_NE(other[0].Path, one[0].Path);
  EXPECT_FALSE(TakeLeftCopy(one[1]));  // the second's now
  RemoveLeftCopy(one[1]);              // not held: left alone
  EXPECT_EQ(NamesIn(state.Path()).size(), 4u);
  RemoveLeftCopy(one[0]);
  RemoveLeftCopy(other[0]);
  EXPECT_TRUE(NamesIn(state.Path()).empty());
}

// Another user's folder, or one that others may write in, is not used; a
// link or a FIFO in a copy's place is never followed or waited on.
TEST(RecoveryCopy, OnlyAFolderOfTheUsersOwnAndOnlyRegularFiles) {
  TempFolder state;
  const std::string open = state.File("open");
  ASSERT_EQ(::mkdir(open.c_str(), 0700), 0);
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  RecoveryCopy copy(open);
  const Result<> written = copy.Write("x", "");
  ASSERT_FALSE(written.Ok());
  EXPECT_EQ(written.Error(), "The folder " + open + " cannot be used: other users may write in it");
  EXPECT_TRUE(LeftCopies(open).empty());

  const pid_t child = CopyingProcess(state.Path(), "kept", "/home/u/house.pwk", Then::Ends);
  ASSERT_GT(child, 0);
  Reap(child);
  // A FIFO among the infos is skipped, never waited on.
  ASSERT_EQ(::mkfifo(state.File("copy-fifo.info").c_str(), 0600), 0);
  std::vector<LeftCopy> left = LeftCopies(state.Path());
  ASSERT_EQ(left.size(), 1u);
  ASSERT_EQ(::unlink(left[0].Path.c_str()), 0);
  ASSERT_EQ(::mkfifo(left[0].Path.c_str(), 0600), 0);
  EXPECT_TRUE(LeftCopies(state.Path()).empty());
  ASSERT_EQ(::unlink(left[0].Path.c_str()), 0);
  ASSERT_EQ(::symlink("/etc/passwd", left[0].Path.c_str()), 0);
  EXPECT_TRUE(LeftCopies(state.Path()).empty());
}

// Run by ctest with tests/storage/FullDisk.cpp preloaded, which fills the
// folders named full-recovery: the write fails with the system's reason and
// names no file of the state folder.
TEST(RecoveryCopyOnAFullDisk, TheWriteFailsWithTheReason) {
  if (!std::getenv("PENWICK_TEST_FULL_FOLDER")) GTEST_SKIP() << "run by ctest with FullDisk";
  TempFolder state;
  const std::string folder = state.File("full-recovery");
  RecoveryCopy copy(folder);
  const Result<> written = copy.Write("1\r\nfirst\r\n", "/home/u/house.pwk");
  ASSERT_FALSE(written.Ok());
  EXPECT_EQ(written.Error(), "Cannot write the recovery copy: No space left on device");
  copy.Remove();
  EXPECT_TRUE(NamesIn(folder).empty());
}

}  // namespace
}  // namespace penwick
