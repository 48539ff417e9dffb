#include "storage/RecoveryCopy.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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
pid_t copyingProcess(const std::string& folder, const std::string& content,
                     const std::string& registerPath, Then then) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    RecoveryCopy copy(folder);
    const bool written = copy.Write(content, registerPath);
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

void reap(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
}

TEST(RecoveryCopy, IsWrittenWholeAndRemovedWithItsInfo) {
  TempFolder state;
  const std::string folder = state.File("penwick/recovery");
  RecoveryCopy copy(folder);
  EXPECT_FALSE(copy.Exists());
  ASSERT_TRUE(copy.Write("1\r\nfirst\r\n", "/home/u/house.pwk"));
  ASSERT_TRUE(copy.Write("2\r\nsecond\r\n", "/home/u/house.pwk"));
  EXPECT_TRUE(copy.Exists());
  EXPECT_EQ(ReadWholeFile(copy.Path()), "2\r\nsecond\r\n");
  EXPECT_EQ(NamesIn(folder).size(), 2u);  // the copy and its info, no temporary file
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
  const pid_t first = copyingProcess(folder, "first", odd, Then::Ends);
  ASSERT_GT(first, 0);
  reap(first);
  const pid_t second = copyingProcess(folder, "second", "", Then::Stays);
  ASSERT_GT(second, 0);
  // While it runs, its copy is its own.
  std::vector<LeftCopy> left = LeftCopies(folder);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].RegisterPath, odd);
  EXPECT_EQ(ReadWholeFile(left[0].Path), "first");

  ::kill(second, SIGKILL);
  reap(second);
  left = LeftCopies(folder);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(ReadWholeFile(left[0].Path), "second");
  EXPECT_EQ(left[0].RegisterPath, "");  // a register with no file yet
  EXPECT_EQ(left[1].RegisterPath, odd);

  RemoveLeftCopy(left[0]);
  RemoveLeftCopy(left[1]);
  EXPECT_TRUE(NamesIn(folder).empty());
}

TEST(RecoveryCopy, AnInfoWithoutItsCopyIsNoCopyAndGoes) {
  TempFolder state;
  const pid_t child = copyingProcess(state.Path(), "lost", "/home/u/house.pwk", Then::LosesItsCopy);
  ASSERT_GT(child, 0);
  reap(child);
  EXPECT_EQ(NamesIn(state.Path()).size(), 1u);
  EXPECT_TRUE(LeftCopies(state.Path()).empty());
  EXPECT_TRUE(NamesIn(state.Path()).empty());
}

TEST(RecoveryCopy, AProcessIsToldApartFromOneThatTookItsNumberLater) {
  ProcessMark here = ProcessMark::ThisProcess();
  EXPECT_TRUE(here.Runs());
  ProcessMark earlier = here;
  earlier.Start -= 1;  // the same number, another start
  EXPECT_FALSE(earlier.Runs());
  ProcessMark lastBoot = here;
  lastBoot.Boot = "another boot";
  EXPECT_FALSE(lastBoot.Runs());
  ProcessMark elsewhere = here;
  elsewhere.Host += "-elsewhere";
  elsewhere.Pid = 1 << 30;  // cannot be looked at from here: counts as running
  EXPECT_TRUE(elsewhere.Runs());
}

}  // namespace
}  // namespace penwick
