#include "storage/SaveBackup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>

#include <cstdlib>

#include "TempFolder.h"

namespace penwick {
namespace {

using fixtures::ReadWholeFile;
using fixtures::TempFolder;
using fixtures::WriteWholeFile;
using namespace std::chrono_literals;

// A state folder and a register folder of the test's own.
class SaveBackupTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("XDG_STATE_HOME", state_.Path().c_str(), 1); }
  void TearDown() override { ::unsetenv("XDG_STATE_HOME"); }

  std::vector<std::string> ContentsOfBackups() const {
    std::vector<std::string> contents;
    for (const std::string& backup : BackupsOf(reg_)) contents.push_back(ReadWholeFile(backup));
    return contents;
  }

  TempFolder state_;
  TempFolder registers_;
  const std::string reg_ = registers_.File("house.pwk");
  const WallClock::time_point now_ = WallClock::now();
};

// Yesterday's last file, then 25 saves today: its backup is dated by when it
// was written, so it stays yesterday's newest however many saves follow.
TEST_F(SaveBackupTest, TheBackupOfYesterdaysLastFileOutlivesTodaysSaves) {
  WriteWholeFile(reg_, "1\r\nyesterday evening\r\n");
  timespec yesterday{};
  ::clock_gettime(CLOCK_REALTIME, &yesterday);
  yesterday.tv_sec -= 24L * 3600;
  const timespec times[2] = {yesterday, yesterday};
  ASSERT_EQ(::utimensat(AT_FDCWD, reg_.c_str(), times, 0), 0);
  for (int save = 1; save <= 25; ++save) {
    const std::string next = "1\r\ntoday " + std::to_string(save) + "\r\n";
    ASSERT_TRUE(BackupBeforeReplacing(reg_, next, now_ + save * 1s).Ok());
    WriteWholeFile(reg_, next);
  }
  const std::vector<std::string> contents = ContentsOfBackups();
  ASSERT_EQ(contents.size(), kKeptSaves + 1);
  EXPECT_EQ(contents.front(), "1\r\ntoday 24\r\n");
  EXPECT_EQ(contents.back(), "1\r\nyesterday evening\r\n");
  EXPECT_EQ(BackupWritten(BackupsOf(reg_).back()), WallTimeOf(yesterday));
}

TEST_F(SaveBackupTest, KeepsWhatEachSaveReplacesByteForByteAndNotTheSameTwice) {
  WriteWholeFile(reg_, "1\r\nfirst\r\n");
  const Result<std::string> first = BackupBeforeReplacing(reg_, "1\r\nsecond\r\n", now_);
  ASSERT_TRUE(first.Ok()) << first.Error();
  WriteWholeFile(reg_, "1\r\nsecond\r\n");
  // A save that writes what the file holds replaces nothing.
  const Result<std::string> same = BackupBeforeReplacing(reg_, "1\r\nsecond\r\n", now_ + 1s);
  ASSERT_TRUE(same.Ok());
  EXPECT_EQ(same.Value(), "");
  ASSERT_TRUE(BackupBeforeReplacing(reg_, "1\r\nthird\r\n", now_ + 2s).Ok());
  // What the newest backup holds already is not kept twice.
  const Result<std::string> again = BackupBeforeReplacing(reg_, "1\r\nfourth\r\n", now_ + 3s);
  ASSERT_TRUE(again.Ok());
  EXPECT_EQ(again.Value(), BackupsOf(reg_).front());
  EXPECT_EQ(ContentsOfBackups(), (std::vector<std::string>{"1\r\nsecond\r\n", "1\r\nfirst\r\n"}));
  // Never beside the register.
  EXPECT_EQ(registers_.Names(), std::vector<std::string>{"house.pwk"});
}

TEST_F(SaveBackupTest, IsPrunedToTheKeptCount) {
  for (int save = 0; save < 25; ++save) {
    WriteWholeFile(reg_, "save " + std::to_string(save));
    ASSERT_TRUE(BackupBeforeReplacing(reg_, "next", now_ + save * 1s).Ok());
  }
  const std::vector<std::string> contents = ContentsOfBackups();
  ASSERT_EQ(contents.size(), kKeptSaves);
  EXPECT_EQ(contents.front(), "save 24");
  EXPECT_EQ(contents.back(), "save 5");
}

TEST_F(SaveBackupTest, NothingIsKeptOfWhatIsNoRegularFile) {
  ASSERT_EQ(::mkfifo(registers_.File("fifo.pwk").c_str(), 0600), 0);
  // Neither a missing file, nor a FIFO (which is not waited on), nor a folder.
  for (const std::string& path :
       {registers_.File("missing.pwk"), registers_.File("fifo.pwk"), registers_.Path()}) {
    const Result<std::string> result = BackupBeforeReplacing(path, "new", now_);
    EXPECT_TRUE(result.Ok()) << path << ": " << result.Error();
    EXPECT_EQ(result.Value(), "") << path;
  }
  EXPECT_TRUE(fixtures::NamesIn(state_.Path()).empty());
}

// Another user's folder, or one others may write in, is never used: the
// backups are off, and the reason names the folder.
TEST_F(SaveBackupTest, AStateFolderOthersMayWriteInIsNotUsed) {
  WriteWholeFile(reg_, "1\r\n");
  ASSERT_EQ(::mkdir(state_.File("penwick").c_str(), 0700), 0);
  ASSERT_EQ(::chmod(state_.File("penwick").c_str(), 0777), 0);
  const Result<std::string> result = BackupBeforeReplacing(reg_, "2\r\n", now_);
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.Error(), "The folder " + state_.File("penwick") +
                                " cannot be used: other users may write in it");
  EXPECT_EQ(fixtures::NamesIn(state_.File("penwick")), std::vector<std::string>{});
  EXPECT_TRUE(BackupsOf(reg_).empty());
}

TEST_F(SaveBackupTest, ABackupThatCannotBeWrittenIsReportedWithTheReason) {
  WriteWholeFile(reg_, "1\r\n");
  // A file where the backup folder should be: no account can write there.
  ASSERT_EQ(::mkdir(state_.File("penwick").c_str(), 0700), 0);
  WriteWholeFile(state_.File("penwick/backups"), "");
  const Result<std::string> result = BackupBeforeReplacing(reg_, "2\r\n", now_);
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.Error(),
            "The folder " + state_.File("penwick/backups") + " cannot be used: it is not a folder");
  EXPECT_EQ(ReadWholeFile(reg_), "1\r\n");
}

}  // namespace
}  // namespace penwick
