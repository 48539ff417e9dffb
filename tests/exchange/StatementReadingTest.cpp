#include "exchange/StatementReading.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Fixtures.h"
#include "storage/TempFolder.h"

namespace penwick {
namespace {

using fixtures::TempFolder;

// Each test with a state folder of its own, where the readings keep their folders.
class StatementReadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("XDG_STATE_HOME", state_.Path().c_str(), 1);
    ::setenv("TZ", "UTC", 1);
  }
  void TearDown() override { ::unsetenv("XDG_STATE_HOME"); }
  // The reading folders there are: none before the first reading made theirs.
  std::vector<std::string> Readings() const {
    const std::string folder = state_.Path() + "/penwick/reading";
    return ::access(folder.c_str(), F_OK) == 0 ? fixtures::NamesIn(folder)
                                               : std::vector<std::string>{};
  }
  // A file the OFX library takes minutes over: unknown tags before one transaction.
  std::string SlowFile() const {
    std::string text = fixtures::ReadFixture("statement.ofx");
    std::string tags;
    for (int i = 0; i < 300000; ++i) tags += "<XUNKNOWN" + std::to_string(i % 97) + ">v\n";
    text.insert(text.find("<BANKTRANLIST>"), tags);
    std::string path = files_.File("slow.ofx");
    fixtures::WriteWholeFile(path, text);
    return path;
  }

  TempFolder state_, files_;
};

TEST_F(StatementReadingTest, ReadsApartAndLeavesNothingBehind) {
  const Result<StatementFile> read = ReadStatementApart(fixtures::FixturePath("statement.ofx"),
                                                        StatementKind::Ofx, nullptr, nullptr);
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_EQ(read.Value().First.Entries.size(), 7u);
  EXPECT_EQ(read.Value().First.Entries[0].BankId, "2024031201");
  EXPECT_TRUE(Readings().empty());
}

TEST_F(StatementReadingTest, StopsAtTheBudgetAndAtOnceWhenCancelled) {
  const std::string slow = SlowFile();
  const auto start = std::chrono::steady_clock::now();
  const Result<StatementFile> over = ReadStatementApart(slow, StatementKind::Ofx, nullptr, nullptr);
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_FALSE(over.Ok());
  EXPECT_EQ(over.Error(), kOverBudgetMessage);
  EXPECT_FALSE(over.FailedWith(kCancelledCode));
  EXPECT_LT(took, kReadingBudget + std::chrono::seconds(2));

  int polls = 0;
  const Result<StatementFile> cancelled = ReadStatementApart(
      slow, StatementKind::Ofx, [](void* n) { return ++*static_cast<int*>(n) < 5; }, &polls);
  EXPECT_TRUE(cancelled.FailedWith(kCancelledCode));
  EXPECT_EQ(polls, 5);
  EXPECT_TRUE(Readings().empty());
}

// Penwick killed while it reads: the reading process dies with it, and the
// folder it leaves is swept by the next start.
TEST_F(StatementReadingTest, AKilledReadingIsSweptAway) {
  const std::string slow = SlowFile();
  const pid_t penwick = ::fork();
  if (penwick == 0) {
    StatementReading reading(slow, StatementKind::Ofx);
    (void)reading.Finished(std::chrono::milliseconds(60000));
    ::_exit(0);
  }
  // Until the reading's folder is there and the library has written its copy into it.
  for (int i = 0; i < 200 && Readings().empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::vector<std::string> folders = Readings();
  ASSERT_EQ(folders.size(), 1u);
  // The library's own copy is there, not in the machine's temporary folder.
  const std::vector<std::string> inside =
      fixtures::NamesIn(state_.Path() + "/penwick/reading/" + folders[0]);
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_TRUE(inside[0].starts_with("libofxtmp")) << inside[0];
  ::kill(penwick, SIGKILL);
  ::waitpid(penwick, nullptr, 0);
  const pid_t reader = static_cast<pid_t>(std::stol(folders[0]));
  for (int i = 0; i < 200 && ::kill(reader, 0) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_NE(::kill(reader, 0), 0) << "the reading outlived Penwick";
  SweepReadingFolders();
  EXPECT_TRUE(Readings().empty());
}

}  // namespace
}  // namespace penwick
