#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "Rows.h"
#include "SampleRegister.h"
#include "TempFolder.h"
#include "core/RegisterFile.h"
#include "storage/RegisterFileIo.h"

namespace penwick {
namespace {

using fixtures::FilledRegister;
using fixtures::kOpeningBlock;
using fixtures::SampleRegister;

TEST(LoadRegisterFile, ReadsAWindows1252File) {
  Register reg;
  const Result<FileStamp> result =
      LoadRegisterFile(PENWICK_STORAGE_FIXTURES "/windows1252.pwk", reg);
  ASSERT_TRUE(result.Ok()) << result.Error();
  EXPECT_EQ(reg.RowCount(), 3);
  EXPECT_EQ(reg.Row(1).Description, "Opening Ballance");
  EXPECT_EQ(reg.Row(2).Description, "Caf\xC3\xA9 M\xC3\xBCller");
  EXPECT_EQ(reg.Row(2).Balance, "87.50  ");
  EXPECT_EQ(reg.Row(3).Number, "\xC2\xA7\xC2\xA7\xC2\xA7\xC2\xA7");  // §§§§, cut at four
  EXPECT_EQ(reg.Row(3).Description,
            "\xE2\x80\x9C"
            "Deposit\xE2\x80\x9D \xE2\x82\xAC");
  EXPECT_TRUE(reg.Row(3).IsDeposit);
  EXPECT_EQ(reg.Row(4).Description, "");  // the file ends after row 3
}

TEST(LoadRegisterFile, ReadsWhatSaveWrote) {
  fixtures::TempFolder folder;
  const std::string path = folder.File("sample.pwk");
  const Register reg = SampleRegister();
  const Result<FileStamp> saved = SaveRegisterFile(path, reg);
  ASSERT_TRUE(saved.Ok()) << saved.Error();
  EXPECT_EQ(fixtures::ReadWholeFile(path), FormatRegisterFile(reg));

  Register read;
  read.SetRegisterOpen(true);
  const Result<FileStamp> loaded = LoadRegisterFile(path, read);
  ASSERT_TRUE(loaded.Ok()) << loaded.Error();
  EXPECT_EQ(read, reg);
  // Both note the file as it is, for the check before the next save.
  for (const FileStamp* stamp : {&saved.Value(), &loaded.Value()}) {
    EXPECT_TRUE(stamp->Known);
    EXPECT_EQ(stamp->Content, FormatRegisterFile(reg));
    EXPECT_FALSE(ChangedSince(path, *stamp));
  }
}

TEST(LoadRegisterFile, SaysWhyAFileCannotBeRead) {
  fixtures::TempFolder folder;
  const std::pair<std::string, int> cases[] = {
      {folder.File("missing.pwk"), ENOENT},
      {folder.Path(), EISDIR},
      {folder.File("missing/inside.pwk"), ENOENT},
  };
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path);
    Register reg = FilledRegister();
    const Register before = reg;
    const Result<FileStamp> result = LoadRegisterFile(path, reg);
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find(std::strerror(error)), std::string::npos) << result.Error();
    EXPECT_EQ(reg, before);
  }
}

TEST(LoadRegisterFile, ReadsOnlyRegularFilesAndNeverBlocks) {
  fixtures::TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.File("fifo.pwk").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", folder.File("zero.pwk").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/null", folder.File("null.pwk").c_str()), 0);
  for (const char* name : {"fifo.pwk", "zero.pwk", "null.pwk"}) {
    SCOPED_TRACE(name);
    Register reg = FilledRegister();
    const Register before = reg;
    const Result<FileStamp> result = LoadRegisterFile(folder.File(name), reg);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), "Cannot open the file: it is not a regular file");
    EXPECT_EQ(reg, before);
  }
}

constexpr const char* kTooLarge = "The file is too large to be a register: it holds over 1 MiB.";

TEST(LoadRegisterFile, AFileTooLargeToBeARegisterIsRefusedFromItsSize) {
  fixtures::TempFolder folder;
  const std::string path = folder.File("huge.pwk");
  const std::string start = "1\r\n" + kOpeningBlock;
  // A register's first lines, then a sparse run of NULs: nothing past the
  // size is read, or the NULs would be called damage.
  for (const off_t size : {off_t(kMaxRegisterFileBytes) + 1, off_t(10) << 30}) {
    SCOPED_TRACE(size);
    fixtures::WriteWholeFile(path, start);
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
    Register reg = FilledRegister();
    const Register before = reg;
    const Result<FileStamp> result = LoadRegisterFile(path, reg);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), kTooLarge);
    EXPECT_EQ(reg, before);
  }
  // At the bound it is read: its padding of blanks is a long last line.
  fixtures::WriteWholeFile(path, start + std::string(kMaxRegisterFileBytes - start.size(), ' '));
  Register reg;
  const Result<FileStamp> result = LoadRegisterFile(path, reg);
  ASSERT_TRUE(result.Ok()) << result.Error();
  EXPECT_EQ(reg.Row(1).Description, "Opening Ballance");
}

TEST(ReadRegisterFrom, StopsAtTheBoundWhateverTheFileDoesMeanwhile) {
  // Grown past the bound after it was opened (and its size looked at), and
  // one without end: the reading stops at the bound.
  fixtures::TempFolder folder;
  const std::string path = folder.File("growing.pwk");
  fixtures::WriteWholeFile(path, "1\r\n" + kOpeningBlock);
  const int grown = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(grown, 0);
  {
    std::FILE* more = std::fopen(path.c_str(), "ab");
    ASSERT_NE(more, nullptr);
    const std::string chunk(1 << 20, 'D');
    for (int i = 0; i < 3; ++i) std::fwrite(chunk.data(), 1, chunk.size(), more);
    ASSERT_EQ(std::fclose(more), 0);
  }
  const int endless = ::open("/dev/zero", O_RDONLY);
  ASSERT_GE(endless, 0);
  for (const int fd : {grown, endless}) {
    Register reg = FilledRegister();
    const Register before = reg;
    const Result<FileStamp> result = ReadRegisterFrom(fd, reg);
    ::close(fd);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), kTooLarge);
    EXPECT_EQ(reg, before);
  }
}

TEST(ReadRegisterFrom, ReadsTheSameThroughAnyBufferSize) {
  // Lines, CR LF pairs and UTF-8 characters fall across reads with small buffers.
  std::string content = FormatRegisterFile(SampleRegister());
  content.replace(content.find("Ballpark"), 8, "Ball\tpark M\xFCller");  // a 1252 line, a tab
  // Not UTF-8 although each read alone could pass: the ASCII byte breaks the
  // character that the byte before it opened.
  content.replace(content.find("Deposit"), 7, "D\xC3p\xA9sit");
  Register inMemory;
  ASSERT_TRUE(ParseRegisterFile(content, inMemory).Ok());
  fixtures::TempFolder folder;
  const std::string path = folder.File("sample.pwk");
  fixtures::WriteWholeFile(path, content);
  for (const std::size_t size : {1u, 2u, 3u, 5u, 7u, 64u, 4096u}) {
    SCOPED_TRACE(size);
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    Register streamed;
    const Result<FileStamp> result = ReadRegisterFrom(fd, streamed, size);
    ::close(fd);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(streamed, inMemory);
  }
  EXPECT_EQ(inMemory.Row(2).Description, "Caf\xC3\xA9");
  EXPECT_EQ(inMemory.Row(3).Description, "Ball park M\xC3\xBCller Hardware & Co.");
  EXPECT_EQ(inMemory.Row(4).Description, "D\xC3\x83p\xC2\xA9sit");
}

}  // namespace
}  // namespace penwick
