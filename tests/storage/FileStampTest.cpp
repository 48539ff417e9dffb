#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "TempFolder.h"
#include "storage/AtomicFile.h"
#include "storage/FileStamp.h"

namespace penwick {
namespace {

using fixtures::TempFolder;
using fixtures::WriteWholeFile;

const std::string kSaved = "2\r\nthe register as saved\r\n";

FileStamp StampOfFile(const std::string& path, const std::string& content) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  FileStamp stamp = StampOf(fd, content);
  ::close(fd);
  return stamp;
}

// Writes `content` over the file in place, then gives it back the
// modification time it had: only the bytes tell.
void RewriteKeepingTheTime(const std::string& path, const std::string& content) {
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  WriteWholeFile(path, content);
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(ChangedSince, TellsAnotherWritersChangeFromTheSameBytesWrittenAgain) {
  struct Case {
    const char* What;
    void (*Change)(const std::string& path);
    bool Changed;
  };
  const Case cases[] = {
      {"nothing done", [](const std::string&) {}, false},
      {"written in place, same size, same time",
       [](const std::string& path) {
         RewriteKeepingTheTime(path, "2\r\nanother window's row\r\n");
       },
       true},
      {"written in place, other size",
       [](const std::string& path) { WriteWholeFile(path, "0\r\n"); }, true},
      {"replaced by a rename, same bytes",
       [](const std::string& path) { ASSERT_TRUE(WriteFileAtomically(path, kSaved).Ok()); }, false},
      {"replaced by a rename, other bytes of the same size",
       [](const std::string& path) {
         ASSERT_TRUE(WriteFileAtomically(path, "2\r\nthe register as SAVED\r\n").Ok());
       },
       true},
      {"removed", [](const std::string& path) { ::unlink(path.c_str()); }, false},
      {"a folder in its place",
       [](const std::string& path) {
         ::unlink(path.c_str());
         ::mkdir(path.c_str(), 0700);
       },
       false},
  };
  // A file written long before it was read leaves no doubt in its times: the
  // change time, which no program can put back, tells a rewrite that restores
  // the modification time.
  for (const bool writtenLongAgo : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.What) + (writtenLongAgo ? ", written long ago" : ""));
      TempFolder folder;
      const std::string path = folder.File("reg.pwk");
      WriteWholeFile(path, kSaved);
      if (writtenLongAgo) {
        timespec times[2] = {};
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= 3600;
        times[1] = times[0];
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
      }
      const FileStamp stamp = StampOfFile(path, kSaved);
      ASSERT_TRUE(stamp.Known);
      c.Change(path);
      EXPECT_EQ(ChangedSince(path, stamp), c.Changed);
    }
  }
  EXPECT_FALSE(ChangedSince("/no/such/file", FileStamp{}));
}

// Another name of the same file counts, by a hard or a symbolic link or
// another spelling of its folder; a copy with the same bytes does not.
TEST(NamesStampedFile, AnyNameOfTheStampedFileAndNoOther) {
  TempFolder folder;
  const std::string path = folder.File("a.pwk");
  WriteWholeFile(path, kSaved);
  WriteWholeFile(folder.File("copy.pwk"), kSaved);
  ASSERT_EQ(::link(path.c_str(), folder.File("hard.pwk").c_str()), 0);
  ASSERT_EQ(::symlink(path.c_str(), folder.File("soft.pwk").c_str()), 0);
  const FileStamp stamp = StampOfFile(path, kSaved);
  const std::pair<std::string, bool> cases[] = {
      {path, true},
      {folder.File("hard.pwk"), true},
      {folder.File("soft.pwk"), true},
      {folder.Path() + "/./a.pwk", true},
      {folder.File("copy.pwk"), false},
      {folder.File("missing.pwk"), false},
  };
  for (const auto& [name, same] : cases) EXPECT_EQ(NamesStampedFile(name, stamp), same) << name;
}

}  // namespace
}  // namespace penwick
