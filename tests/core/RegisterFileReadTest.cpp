#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "Rows.h"
#include "SampleRegister.h"
#include "TempFolder.h"
#include "core/RegisterFile.h"

namespace penwick {
namespace {

using testing::OpeningRow;
using testing::SampleRegister;

// A register whose every flag is set and every text filled, to show what a
// read keeps and what it replaces.
Register FilledRegister() {
  Register reg;
  reg.SetRowCount(5);
  for (int i = 1; i <= kRowSlots; ++i) {
    RegisterRow& row = reg.Row(i);
    row.InUse = row.IsDeposit = row.Cleared = true;
    row.Number = "old";
    row.Description = "old";
    row.Balance = "old";
  }
  return reg;
}

const std::string kOpeningBlock =
    "1\r\n1\r\n1\r\nXXX\r\n07/04/91\r\nOpening Ballance\r\n100.00\r\n       \r\n100.00\r\n\r\n";

TEST(ParseRegisterFile, EmptyFileReadsAsCountZeroWithEmptyTextsAndFlagsKept) {
  for (const std::string content : {"", "  \r\n\r\n\t"}) {
    SCOPED_TRACE(::testing::PrintToString(content));
    Register reg = FilledRegister();
    ASSERT_TRUE(ParseRegisterFile(content, reg).Ok);
    EXPECT_EQ(reg.RowCount(), 0);
    for (int i = 1; i <= kRowSlots; ++i) {
      const RegisterRow& row = reg.Row(i);
      ASSERT_TRUE(row.InUse && row.IsDeposit && row.Cleared) << "row " << i;
      ASSERT_TRUE(row.Number.Empty() && row.Date.Empty() && row.Description.Empty() &&
                  row.DepositAmount.Empty() && row.CheckAmount.Empty() && row.Balance.Empty())
          << "row " << i;
    }
  }
}

TEST(ParseRegisterFile, ShortFileReadsWhatItHasAndTheRestAsMissing) {
  // Row 1 whole, row 2 cut off after its number.
  const std::string content = "2\r\n" + kOpeningBlock + "1\r\n0\r\n1\r\n102";
  Register reg = FilledRegister();
  ASSERT_TRUE(ParseRegisterFile(content, reg).Ok);
  EXPECT_EQ(reg.RowCount(), 2);
  RegisterRow opening = OpeningRow("100.00");
  EXPECT_EQ(reg.Row(1), opening);
  const RegisterRow& cut = reg.Row(2);
  EXPECT_TRUE(cut.InUse);
  EXPECT_FALSE(cut.IsDeposit);
  EXPECT_TRUE(cut.Cleared);
  EXPECT_EQ(cut.Number, "102");
  EXPECT_TRUE(cut.Date.Empty());
  EXPECT_TRUE(cut.Balance.Empty());
  EXPECT_TRUE(reg.Row(3).InUse);  // kept
  EXPECT_TRUE(reg.Row(3).Number.Empty());
}

TEST(ParseRegisterFile, CountIsTheFirstWordKeptWithinTheTable) {
  struct Case {
    std::string countLines;
    int count;
  };
  const Case cases[] = {
      {"0", 0},
      {"1", 1},
      {"199", 199},
      {"200", 199},
      {"250", 199},
      {"-3", 0},
      {"-0", 0},
      {"+5", 5},
      {"99999999999999999999999", 199},
      {"  \r\n\r\n 7", 7},
      {"\t12\t", 12},
      {"3 rows", 3},  // the rest of its line is skipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.countLines));
    Register reg;
    ASSERT_TRUE(ParseRegisterFile(c.countLines + "\r\n" + kOpeningBlock, reg).Ok);
    EXPECT_EQ(reg.RowCount(), c.count);
    EXPECT_EQ(reg.Row(1).Description, "Opening Ballance");
  }
}

TEST(ParseRegisterFile, FailsOnlyWhenTheFirstWordIsNotANumber) {
  for (const std::string countLine : {"abc", "12abc", "x12", "-", "+", "1.5"}) {
    SCOPED_TRACE(::testing::PrintToString(countLine));
    Register reg = FilledRegister();
    const Register before = reg;
    const ReadResult result = ParseRegisterFile(countLine + "\r\n" + kOpeningBlock, reg);
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.Error.empty());
    EXPECT_EQ(reg, before);
  }
}

TEST(ParseRegisterFile, FlagLinesOtherThanOneOrZeroKeepTheFlag) {
  struct Case {
    std::string line;
    bool before;
    bool after;
  };
  const Case cases[] = {
      {"1", false, true},
      {"0", true, false},
      {"", true, true},
      {"", false, false},
      {"x", true, true},
      {"2", false, false},
      {" 1", false, false},
      {"-1", true, true},
      // The first character decides; the rest of the line is skipped.
      {"10", false, true},
      {"01", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.line));
    Register reg;
    RegisterRow& row = reg.Row(1);
    row.InUse = row.IsDeposit = row.Cleared = c.before;
    const std::string flag = c.line + "\r\n";
    ASSERT_TRUE(ParseRegisterFile("1\r\n" + flag + flag + flag + "XXX\r\n", reg).Ok);
    EXPECT_EQ(row.InUse, c.after);
    EXPECT_EQ(row.IsDeposit, c.after);
    EXPECT_EQ(row.Cleared, c.after);
    EXPECT_EQ(row.Number, "XXX");
  }
}

TEST(ParseRegisterFile, CutsOverLongLinesAtTheFieldsCapacityInCharacters) {
  const std::string e5 = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";  // ééééé
  const std::string content =
      "1\r\n1\r\n0\r\n0\r\n"
      "123456789012\r\n"
      "07/04/1991x\r\n" +
      std::string(45, 'D') + "\r\n" + "123456.789\r\n" + e5 + "\r\n" +
      "-12345.678\r\n"
      "\r\n"
      // Row 2: the next line after each cut is its own field.
      "0\r\n0\r\n0\r\n" +
      e5 + "\r\n";
  Register reg;
  ASSERT_TRUE(ParseRegisterFile(content, reg).Ok);
  const RegisterRow& row = reg.Row(1);
  EXPECT_EQ(row.Number, "1234");
  EXPECT_EQ(row.Date, "07/04/19");
  EXPECT_EQ(row.Description, std::string(40, 'D'));
  EXPECT_EQ(row.DepositAmount, "123456.");
  EXPECT_EQ(row.CheckAmount, e5);  // five characters fit a 7-character field
  EXPECT_EQ(row.Balance, "-12345.6");
  EXPECT_EQ(reg.Row(2).Number, e5.substr(0, 8));  // four characters, eight bytes
}

TEST(ParseRegisterFile, AcceptsLinesEndedByLineFeedAlone) {
  const Register reg = SampleRegister();
  std::string lfOnly;
  for (const char c : FormatRegisterFile(reg)) {
    if (c != '\r') lfOnly += c;
  }
  Register read;
  read.SetRegisterOpen(true);
  ASSERT_TRUE(ParseRegisterFile(lfOnly, read).Ok);
  EXPECT_EQ(read, reg);
}

TEST(LoadRegisterFile, ReadsAWindows1252File) {
  Register reg;
  const ReadResult result = LoadRegisterFile(PENWICK_CORE_FIXTURES "/windows1252.pwk", reg);
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(reg.RowCount(), 3);
  EXPECT_EQ(reg.Row(1).Description, "Opening Ballance");
  EXPECT_EQ(reg.Row(2).Description, "Caf\xC3\xA9 M\xC3\xBCller");
  EXPECT_EQ(reg.Row(2).Balance, "87.50  ");
  EXPECT_EQ(reg.Row(3).Number, "\xC2\xA7\xC2\xA7\xC2\xA7\xC2\xA7");  // §§§§, cut at four
  EXPECT_EQ(reg.Row(3).Description,
            "\xE2\x80\x9C"
            "Deposit\xE2\x80\x9D \xE2\x82\xAC");
  EXPECT_TRUE(reg.Row(3).IsDeposit);
  EXPECT_TRUE(reg.Row(4).Description.Empty());  // the file ends after row 3
}

TEST(LoadRegisterFile, ReadsWhatSaveWrote) {
  testing::TempFolder folder;
  const std::string path = folder.File("sample.pwk");
  const Register reg = SampleRegister();
  const WriteResult saved = SaveRegisterFile(path, reg);
  ASSERT_TRUE(saved.Ok) << saved.Error;
  EXPECT_EQ(testing::ReadWholeFile(path), FormatRegisterFile(reg));

  Register read;
  read.SetRegisterOpen(true);
  const ReadResult loaded = LoadRegisterFile(path, read);
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  EXPECT_EQ(read, reg);
}

TEST(LoadRegisterFile, SaysWhyAFileCannotBeRead) {
  testing::TempFolder folder;
  const std::pair<std::string, int> cases[] = {
      {folder.File("missing.pwk"), ENOENT},
      {folder.Path(), EISDIR},
      {folder.File("missing/inside.pwk"), ENOENT},
  };
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path);
    Register reg = FilledRegister();
    const Register before = reg;
    const ReadResult result = LoadRegisterFile(path, reg);
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Error.find(std::strerror(error)), std::string::npos) << result.Error;
    EXPECT_EQ(reg, before);
  }
}

}  // namespace
}  // namespace penwick
