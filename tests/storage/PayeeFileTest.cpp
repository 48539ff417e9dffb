/*
 * Drives the payee file on a real temporary folder: one test updates it twice and checks the
 * merged list and the modes on disk, the other puts unsuitable things at one path in turn and
 * expects an empty list each time.
 */
#include "storage/PayeeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Rows.h"
#include "TempFolder.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::DepositRow;
using fixtures::OpenRegister;

TEST(PayeeFile, IsThisUsersOnlyAndPutsTheLatestFirst) {
  const fixtures::TempFolder temp;
  ::setenv("XDG_STATE_HOME", temp.File("state").c_str(), 1);
  const std::string path = PayeeFilePath();
  ::unsetenv("XDG_STATE_HOME");
  // Fatal on a mismatch, since the updates below would otherwise write to a path outside the
  // temporary folder.
  ASSERT_EQ(path, temp.File("state/penwick/payees"));
  ASSERT_TRUE(UpdatePayeeFile(path, {{"Garage", "80.00", false}, {"Grocer", "9.00", false}}));
  // Grocer's 12.50 replaces its 9.00 and moves it ahead of Garage, which stays although this call
  // doesn't name it.
  ASSERT_TRUE(UpdatePayeeFile(path, {{"Grocer", "12.50", false}}));
  const std::vector<PayeeAmount> expected = {{"Grocer", "12.50", false},
                                             {"Garage", "80.00", false}};
  EXPECT_EQ(ReadPayeeFile(path), expected);

  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(temp.File("state/penwick").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(fixtures::NamesIn(temp.File("state/penwick")), std::vector<std::string>{"payees"});
}

TEST(PayeeFile, ReadsOnlyARegularFileOfItsSize) {
  const fixtures::TempFolder temp;
  const std::string path = temp.File("payees");
  fixtures::WriteWholeFile(temp.File("real"), "C\t1.00\tGrocer\n");
  ASSERT_EQ(::symlink(temp.File("real").c_str(), path.c_str()), 0);
  EXPECT_TRUE(ReadPayeeFile(path).empty());  // a link is not followed
  // The name must be free first, as mkdir fails on an existing link.
  ASSERT_EQ(::unlink(path.c_str()), 0);
  ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  EXPECT_TRUE(ReadPayeeFile(path).empty());
  ASSERT_EQ(::rmdir(path.c_str()), 0);
  fixtures::WriteWholeFile(path, std::string(kMaxPayeeFileBytes + 1, '\n'));
  EXPECT_TRUE(ReadPayeeFile(path).empty());
  EXPECT_TRUE(ReadPayeeFile(temp.File("absent")).empty());
}

}  // namespace
}  // namespace penwick
