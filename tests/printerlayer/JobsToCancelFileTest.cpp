#include "printerlayer/JobsToCancelFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace printer {
namespace {

// A folder of the test's own under /tmp, removed with what it holds.
class Folder {
 public:
  Folder() : path_(Made()) {}
  ~Folder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  static std::string Made() {
    char name[] = "/tmp/penwick-jobs-XXXXXX";
    const char* made = ::mkdtemp(name);
    return std::string(made ? made : "/nonexistent");
  }
  std::string path_;
};

JobRecord SampleJob() {
  return JobRecord{ThisRun(), std::string("localhost"), 631, 0, std::string("u"),
                   7,         std::string("Register")};
}

// A link planted in the file's place is never followed (one Print Register
// once cut the linked file to nothing), and a FIFO is never waited on.
TEST(JobsToCancelFile, OnlyARegularFileOfItsOwnIsReadOrWritten) {
  Folder folder;
  const std::string victim = folder.File("victim");
  std::ofstream(victim) << "keep me\n";
  ASSERT_EQ(::symlink(victim.c_str(), folder.File("linked").c_str()), 0);
  ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
  for (const char* name : {"linked", "fifo"}) {
    SCOPED_TRACE(name);
    const JobsToCancelFile file(folder.File(name));
    EXPECT_FALSE(file.Add(SampleJob()));
    EXPECT_TRUE(file.Read().empty());
  }
  std::ifstream kept(victim);
  std::string line;
  std::getline(kept, line);
  EXPECT_EQ(line, "keep me");

  // A new file is for the user alone, whatever the umask.
  const mode_t mask = ::umask(0);
  const JobsToCancelFile file(folder.File("jobs"));
  EXPECT_TRUE(file.Add(SampleJob()));
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat(folder.File("jobs").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(file.Read().size(), 1u);
}

}  // namespace
}  // namespace printer
