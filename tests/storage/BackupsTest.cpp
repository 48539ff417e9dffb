#include "storage/Backups.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "TempFolder.h"

namespace penwick {
namespace {

using fixtures::ReadWholeFile;
using fixtures::TempFolder;
using namespace std::chrono_literals;

// A state folder of the test's own for the whole test.
class BackupsTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("XDG_STATE_HOME", state_.Path().c_str(), 1); }
  void TearDown() override { ::unsetenv("XDG_STATE_HOME"); }

  // Noon of a local day, `daysAgo` days before 12/24/26.
  static WallClock::time_point Noon(int daysAgo) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 24 - daysAgo;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return WallClock::from_time_t(std::mktime(&local));
  }

  TempFolder state_;
};

TEST_F(BackupsTest, AreKeptWholeInTheStateFolderUnderNamesThatNeverCollide) {
  EXPECT_EQ(BackupFolder(), state_.Path() + "/penwick/backups");
  const WallClock::time_point when = Noon(0);
  const Result<std::string> first = KeepBackup("/home/u/house.pwk", "first\r\n", when);
  const Result<std::string> second = KeepBackup("/home/u/house.pwk", "second\r\n", when);
  ASSERT_TRUE(first.Ok()) << first.Error();
  ASSERT_TRUE(second.Ok()) << second.Error();
  EXPECT_NE(first.Value(), second.Value());
  EXPECT_EQ(ReadWholeFile(first.Value()), "first\r\n");
  EXPECT_EQ(ReadWholeFile(second.Value()), "second\r\n");
  // Numbered in the order kept, whatever the times of their contents.
  const std::string prefix = BackupFolder() + "/" + BackupPrefix("/home/u/house.pwk");
  EXPECT_EQ(prefix.rfind(BackupFolder() + "/house.pwk~", 0), 0u) << prefix;
  EXPECT_EQ(first.Value(), prefix + "s000000000001.pwk");
  EXPECT_EQ(second.Value(), prefix + "s000000000002.pwk");
  EXPECT_EQ(BackupWritten(first.Value()), when);

  struct stat folder {};
  ASSERT_EQ(::stat(BackupFolder().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  // Only the two backups: no temporary file stays.
  EXPECT_EQ(fixtures::NamesIn(BackupFolder()).size(), 2u);
}

TEST_F(BackupsTest, TwoRegistersOfOneNameInTwoFoldersKeepApartNewestFirst) {
  ASSERT_TRUE(KeepBackup("/a/house.pwk", "a1", Noon(2)).Ok());
  ASSERT_TRUE(KeepBackup("/b/house.pwk", "b1", Noon(1)).Ok());
  ASSERT_TRUE(KeepBackup("/a/house.pwk", "a2", Noon(0)).Ok());
  const std::vector<std::string> a = BackupsOf("/a/house.pwk");
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(ReadWholeFile(a[0]), "a2");
  EXPECT_EQ(ReadWholeFile(a[1]), "a1");
  ASSERT_EQ(BackupsOf("/b/house.pwk").size(), 1u);
  EXPECT_TRUE(BackupsOf("/c/house.pwk").empty());
}

TEST_F(BackupsTest, PruningKeepsTheNewestSavesAndTheNewestOfEachRecentDay) {
  const std::string reg = "/home/u/house.pwk";
  // Two saves a day for 40 days, then 25 saves today.
  for (int day = 40; day >= 1; --day) {
    ASSERT_TRUE(KeepBackup(reg, "morning " + std::to_string(day), Noon(day) - 2h).Ok());
    ASSERT_TRUE(KeepBackup(reg, "noon " + std::to_string(day), Noon(day)).Ok());
  }
  for (int i = 0; i < 25; ++i) ASSERT_TRUE(KeepBackup(reg, "today", Noon(0) + i * 1s).Ok());
  PruneBackups(reg, Noon(0) + 1h);

  const std::vector<std::string> kept = BackupsOf(reg);
  // The 20 newest (all of today), and the noon save of each of the 29 days
  // before it that are within the last 30.
  ASSERT_EQ(kept.size(), 20u + 29u);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(ReadWholeFile(kept[i]), "today");
  for (int day = 1; day <= 29; ++day)
    EXPECT_EQ(ReadWholeFile(kept[19 + std::size_t(day)]), "noon " + std::to_string(day));
}

// A clock set back, or the hour repeated at the end of summer time: the
// backup kept last is the newest, and pruning never takes it.
TEST_F(BackupsTest, TheLastKeptIsTheNewestWhateverTheClockSays) {
  const char* zone = std::getenv("TZ");
  const std::string oldZone = zone ? zone : "";
  ::setenv("TZ", "America/New_York", 1);
  ::tzset();
  // 1:50 EDT on 11/1/26, then 1:10 EST, which comes forty minutes later.
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 10;
  local.tm_mday = 1;
  local.tm_hour = 1;
  local.tm_min = 50;
  local.tm_isdst = 1;
  const WallClock::time_point summer = WallClock::from_time_t(std::mktime(&local));
  const std::string reg = "/home/u/house.pwk";
  for (int i = 0; i < 21; ++i)
    ASSERT_TRUE(KeepBackup(reg, "summer", summer - 1min * (21 - i)).Ok());
  ASSERT_TRUE(KeepBackup(reg, "winter", summer + 20min).Ok());
  PruneBackups(reg, summer + 21min);
  ASSERT_TRUE(KeepBackup(reg, "clock set back", summer - 48h).Ok());
  PruneBackups(reg, summer - 48h);
  const std::vector<std::string> kept = BackupsOf(reg);
  ASSERT_GE(kept.size(), 2u);
  EXPECT_EQ(ReadWholeFile(kept[0]), "clock set back");
  EXPECT_EQ(ReadWholeFile(kept[1]), "winter");
  if (zone)
    ::setenv("TZ", oldZone.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

TEST_F(BackupsTest, AFolderThatCannotBeMadeIsReportedWithTheSystemsReason) {
  fixtures::WriteWholeFile(state_.File("penwick"), "a file where the folder should be");
  const Result<std::string> result = KeepBackup("/home/u/house.pwk", "x", Noon(0));
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.Error(),
            "The folder " + state_.File("penwick") + " cannot be used: it is not a folder");
  EXPECT_TRUE(BackupsOf("/home/u/house.pwk").empty());
}

}  // namespace
}  // namespace penwick
