/*
 * Runs ReadStatementFile on real files in a temporary folder: one longer than a single read, and
 * three paths that it refuses with an exact message.
 */
#include "exchange/StatementFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "storage/TempFolder.h"

namespace penwick {
namespace {

using fixtures::TempFolder;
using fixtures::WriteWholeFile;

TEST(StatementFile, ReadsARegularFileWholeAcrossManyReads) {
  const TempFolder folder;
  std::string csv = "Date,Description,Amount\n";
  const int rows = 5000;  // about 150 KB, more than one read takes
  for (int i = 0; i < rows; ++i)
    csv += "03/05/2024,Grocer number " + std::to_string(i) + ",-1.25\n";
  const std::string path = folder.File("big.csv");
  WriteWholeFile(path, csv);

  const Result<StatementFile> read = ReadStatementFile(path, StatementKind::Csv);
  ASSERT_TRUE(read.Ok()) << read.Error();
  ASSERT_EQ(read.Value().First.Entries.size(), static_cast<std::size_t>(rows));
  // The right count could still hide a damaged tail or a bad join between two reads, so the last
  // name is checked too.
  EXPECT_EQ(read.Value().First.Entries.back().Description, "Grocer number 4999");
}

TEST(StatementFile, RefusesWhatIsNoStatementFileWithoutReadingIt) {
  const TempFolder folder;
  const std::string fifo = folder.File("pipe.csv");
  // Nothing opens the pipe for writing, so a reader that opened it in the ordinary blocking way
  // would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = folder.File("huge.csv");
  WriteWholeFile(huge, "Date,Description,Amount\n");
  // truncate lengthens the file to one byte past the limit without writing 16 MB of data.
  ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kLargestStatementBytes) + 1), 0);

  struct Case {
    std::string Path;
    std::string Error;
  };
  const Case cases[] = {
      {fifo, "It is not a regular file."},  // and no wait for a writer
      {huge, "The file is larger than any statement of one account (16 MB)."},
      {folder.File("missing.csv"), "Cannot open the file: No such file or directory"},
  };
  for (const Case& c : cases) {
    const Result<StatementFile> read = ReadStatementFile(c.Path, StatementKind::Csv);
    ASSERT_FALSE(read.Ok()) << c.Path;
    EXPECT_EQ(read.Error(), c.Error) << c.Path;
  }
}

}  // namespace
}  // namespace penwick
