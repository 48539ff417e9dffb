/*
 * Checks the exact bytes a register is written as: a count line, then 200 blocks of ten lines,
 * each ended by CR LF. Small registers are built row by row and formatted, and Block cuts out the
 * one block to compare. The last test reads the text back and expects an equal register and the
 * same bytes when it is written again.
 */
#include <gtest/gtest.h>

#include <string>

#include "Rows.h"
#include "SampleRegister.h"
#include "core/Balances.h"
#include "core/RegisterFile.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::OpeningRow;
using fixtures::OpenRegister;
using fixtures::SampleRegister;

// Three flags at 0, then number, date, description and three amounts as blanks of 4, 8, 40, 7, 7
// and 7 characters. The tenth line is empty.
const std::string kBlankBlock = "0\r\n0\r\n0\r\n    \r\n        \r\n" + std::string(40, ' ') +
                                "\r\n       \r\n       \r\n       \r\n\r\n";

// The ten lines of row `index`'s block, each with its CR LF.
std::string Block(const std::string& file, int index) {
  std::size_t start = 0;
  // The count line and ten lines for each block before this one are skipped: for index 2 that is
  // 11 line ends. The file must hold the whole block.
  for (int line = 0; line < 1 + (index - 1) * 10; ++line) start = file.find("\r\n", start) + 2;
  std::size_t end = start;
  for (int line = 0; line < 10; ++line) end = file.find("\r\n", end) + 2;
  return file.substr(start, end - start);
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
    ++n;
  return n;
}

TEST(FormatRegisterFile, FreshRegisterIsCountOpeningBlockAnd199BlankBlocks) {
  Register reg;
  reg.SetRegisterOpen(true);
  reg.AppendRow(OpeningRow("000.00", "03/09/05"));

  std::string expected =
      "1\r\n"
      "1\r\n1\r\n1\r\nXXX\r\n03/09/05\r\nOpening Ballance\r\n000.00\r\n       \r\n000.00\r\n\r\n";
  for (int i = 0; i < 199; ++i) expected += kBlankBlock;

  const std::string file = FormatRegisterFile(reg);
  EXPECT_EQ(file, expected);
  // 1 count line + 200 blocks of 10 lines.
  EXPECT_EQ(Count(file, "\r\n"), 2001u);
  EXPECT_EQ(Count(file, "\n"), 2001u);  // no line ends in LF alone
}

TEST(FormatRegisterFile, ExampleCheckBlock) {
  Register reg = OpenRegister("100.00");
  reg.AppendRow(CheckRow("12.50", "101", "Grocer"));
  // Row 2's balance is filled in here, 100.00 - 12.50 = 87.50, so this must come before
  // formatting.
  ASSERT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  EXPECT_EQ(Block(FormatRegisterFile(reg), 2),
            "1\r\n0\r\n0\r\n101\r\n07/04/91\r\nGrocer\r\n       \r\n12.50\r\n87.50  \r\n\r\n");
}

TEST(FormatRegisterFile, WritesAllTwoHundredRowsWhateverTheCount) {
  Register reg;  // count 0
  // Written straight into the slots, so the count stays at 0.
  reg.Row(7) = CheckRow("1.00", "7");
  reg.Row(200).Description = "last";
  const std::string file = FormatRegisterFile(reg);
  EXPECT_EQ(file.substr(0, 3), "0\r\n");
  EXPECT_EQ(Count(file, "\r\n"), 2001u);
  EXPECT_EQ(Block(file, 6), kBlankBlock);
  EXPECT_EQ(Block(file, 7),
            "1\r\n0\r\n0\r\n7\r\n07/04/91\r\nGrocer\r\n       \r\n1.00\r\n       \r\n\r\n");
  EXPECT_EQ(Block(file, 200),
            "0\r\n0\r\n0\r\n    \r\n        \r\nlast\r\n       \r\n       \r\n       \r\n\r\n");
}

TEST(RegisterFileText, ReadsBackEveryFieldCharacterForCharacter) {
  const Register reg = SampleRegister();
  const std::string file = FormatRegisterFile(reg);

  // Every flag in the register read into is the opposite of the one written,
  // so each "0" and "1" line must do its work.
  Register read;
  for (int i = 1; i <= kRowSlots; ++i) {
    read.Row(i).InUse = !reg.Row(i).InUse;
    read.Row(i).IsDeposit = !reg.Row(i).IsDeposit;
    read.Row(i).Cleared = !reg.Row(i).Cleared;
  }
  read.SetRegisterOpen(true);
  const Result<> result = ParseRegisterFile(file, read);
  ASSERT_TRUE(result.Ok()) << result.Error();
  EXPECT_EQ(read, reg);
  EXPECT_EQ(read.Row(2).Description, "Caf\xC3\xA9");
  EXPECT_EQ(read.Row(6).Description.Length(), 40u);
  EXPECT_EQ(read.Row(6).Balance.First(), '-');
  EXPECT_EQ(FormatRegisterFile(read), file);
}

}  // namespace
}  // namespace penwick
