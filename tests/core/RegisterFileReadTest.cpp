/*
 * Checks how register text is read into a register that may already hold data. The count line sets
 * how many rows are in use, then each slot takes three flag lines, six texts and one more line.
 * Missing or short content is accepted, while damage is refused with a message that names its
 * line, and the register then keeps what it had. Many tests therefore start from a filled register
 * or from flags of a known value, so that what the reader wrote can be told from what it left
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Rows.h"
#include "SampleRegister.h"
#include "core/RegisterFile.h"

namespace penwick {
namespace {

using fixtures::FilledRegister;
using fixtures::kOpeningBlock;
using fixtures::OpeningRow;
using fixtures::SampleRegister;

TEST(ParseRegisterFile, EmptyFileReadsAsCountZeroWithEmptyTextsAndNoRowInUse) {
  for (const std::string content : {"", "  \r\n\r\n\t"}) {
    SCOPED_TRACE(::testing::PrintToString(content));
    Register reg = FilledRegister();
    ASSERT_TRUE(ParseRegisterFile(content, reg).Ok());
    EXPECT_EQ(reg.RowCount(), 0);
    for (int i = 1; i <= kRowSlots; ++i) {
      const RegisterRow& row = reg.Row(i);
      // No flag lines were there to read, so the deposit and cleared flags keep the true they had
      // in the filled register. The in-use flag is false because the count is 0, and the texts are
      // emptied.
      ASSERT_TRUE(!row.InUse && row.IsDeposit && row.Cleared) << "row " << i;
      ASSERT_TRUE(row.Number == "" && row.Date == "" && row.Description == "" &&
                  row.DepositAmount == "" && row.CheckAmount == "" && row.Balance == "")
          << "row " << i;
    }
  }
}

TEST(ParseRegisterFile, ShortFileReadsWhatItHasAndTheRestAsMissing) {
  // Row 1 whole, row 2 cut off after its number.
  const std::string content = "2\r\n" + kOpeningBlock + "1\r\n0\r\n1\r\n102";
  Register reg = FilledRegister();
  ASSERT_TRUE(ParseRegisterFile(content, reg).Ok());
  EXPECT_EQ(reg.RowCount(), 2);
  RegisterRow opening = OpeningRow("100.00");
  EXPECT_EQ(reg.Row(1), opening);
  const RegisterRow& cut = reg.Row(2);
  EXPECT_TRUE(cut.InUse);
  EXPECT_FALSE(cut.IsDeposit);
  EXPECT_TRUE(cut.Cleared);
  EXPECT_EQ(cut.Number, "102");
  EXPECT_EQ(cut.Date, "");
  EXPECT_EQ(cut.Balance, "");
  EXPECT_FALSE(reg.Row(3).InUse);     // past the count
  EXPECT_TRUE(reg.Row(3).IsDeposit);  // kept
  EXPECT_EQ(reg.Row(3).Number, "");
}

TEST(ParseRegisterFile, CountIsTheFirstWordKeptWithinTheTable) {
  struct Case {
    std::string CountLines;
    int Count;
  };
  // A count above 199 is held at 199, one below the number of slots, and 99999999999999999999999,
  // too large for a 64-bit integer, ends there as well. Blanks and line ends before the number are
  // skipped.
  const Case cases[] = {
      {"0", 0},
      {"1", 1},
      {"199", 199},
      {"200", 199},
      {"250", 199},
      {"-0", 0},
      {"+5", 5},
      {"99999999999999999999999", 199},
      {"  \r\n\r\n 7", 7},
      {"\t12\t", 12},
      {"3 rows", 3},  // the rest of its line is skipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.CountLines));
    Register reg;
    ASSERT_TRUE(ParseRegisterFile(c.CountLines + "\r\n" + kOpeningBlock, reg).Ok());
    EXPECT_EQ(reg.RowCount(), c.Count);
    EXPECT_EQ(reg.Row(1).Description, "Opening Ballance");
  }
}

TEST(ParseRegisterFile, FailsOnlyWhenTheFirstWordIsNotANumber) {
  // The word ends at a blank or line end and must be a number as a whole: "12abc" fails, while "3
  // rows" in the test above gives 3. A sign with no digit fails too.
  for (const std::string countLine : {"abc", "12abc", "x12", "-", "+", "1.5"}) {
    SCOPED_TRACE(::testing::PrintToString(countLine));
    Register reg = FilledRegister();
    const Register before = reg;
    const Result<> result =
        ParseRegisterFile(std::string(countLine).append("\r\n").append(kOpeningBlock), reg);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.Error().empty());
    EXPECT_EQ(reg, before);
  }
}

TEST(ParseRegisterFile, FlagLinesOtherThanOneOrZeroKeepTheFlag) {
  struct Case {
    std::string Line;
    bool Before;
    bool After;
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
    SCOPED_TRACE(::testing::PrintToString(c.Line));
    Register reg;
    RegisterRow& row = reg.Row(1);
    row.InUse = row.IsDeposit = row.Cleared = c.Before;
    const std::string flag = c.Line + "\r\n";
    std::string file = "1\r\n";
    for (int i = 0; i < 3; ++i) file += flag;
    file += "XXX\r\n";
    ASSERT_TRUE(ParseRegisterFile(file, reg).Ok());
    // Being in use comes from the count of 1, so this holds even where the flag line is "0".
    EXPECT_TRUE(row.InUse);  // within the count
    EXPECT_EQ(row.IsDeposit, c.After);
    EXPECT_EQ(row.Cleared, c.After);
    // The number is found only if each flag line took exactly one line, whatever it held.
    EXPECT_EQ(row.Number, "XXX");
  }
}

TEST(ParseRegisterFile, CutsOverLongLinesAtTheFieldsCapacityInCharacters) {
  const std::string e5 = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";  // ééééé
  // A count of 0: the slots are read but are no rows, so their amount lines
  // are only texts to cut (an amount of a row in use must be whole).
  const std::string content =
      "0\r\n1\r\n0\r\n0\r\n"
      "123456789012\r\n"
      "07/04/1991x\r\n" +
      std::string(45, 'D') + "\r\n" + "123456.789\r\n" + e5 + "\r\n" +
      "-12345.678\r\n"
      "\r\n"
      // Row 2: the next line after each cut is its own field.
      "0\r\n0\r\n0\r\n" +
      e5 + "\r\n";
  Register reg;
  ASSERT_TRUE(ParseRegisterFile(content, reg).Ok());
  const RegisterRow& row = reg.Row(1);
  EXPECT_EQ(row.Number, "1234");
  EXPECT_EQ(row.Date, "07/04/19");
  EXPECT_EQ(row.Description, std::string(40, 'D'));
  EXPECT_EQ(row.DepositAmount, "123456.");
  EXPECT_EQ(row.CheckAmount, e5);  // five characters fit a 7-character field
  // The balance keeps eight characters, one more than the other two amounts, so "-12345.678"
  // becomes "-12345.6" where "123456.789" became "123456.".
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
  ASSERT_TRUE(ParseRegisterFile(lfOnly, read).Ok());
  EXPECT_EQ(read, reg);
}

TEST(RegisterFileText, ALineBreakInAFieldNeverShiftsTheLinesAfterIt) {
  Register reg = SampleRegister();
  reg.Row(2).Description = "Grocer\nMain St";
  reg.Row(3).Number = "1\r\n2";
  reg.Row(4).Date = "07\r04\r91";
  const std::string file = FormatRegisterFile(reg);
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = file.find('\n', at)) != std::string::npos; ++at) ++lines;
  // 1 count line and 200 blocks of 10 lines, the same number as with no breaks in the fields: each
  // CR or LF inside a field was written as a blank.
  EXPECT_EQ(lines, 2001u);
  EXPECT_EQ(std::count(file.begin(), file.end(), '\r'), 2001);

  Register read;
  ASSERT_TRUE(ParseRegisterFile(file, read).Ok());
  EXPECT_EQ(read.Row(2).Description, "Grocer Main St");
  // Two blanks for the CR and the LF, so the text still has exactly its four characters.
  EXPECT_EQ(read.Row(3).Number, "1  2");
  EXPECT_EQ(read.Row(4).Date, "07 04 91");
  for (int i = 5; i <= kRowSlots; ++i) ASSERT_EQ(read.Row(i), reg.Row(i)) << "row " << i;
}

TEST(ParseRegisterFile, DamageIsRefusedNamingTheLineAndWhatIsWrong) {
  // The opening block's amount on line 8, its description on line 7.
  const std::string head = "1\r\n1\r\n1\r\n1\r\nXXX\r\n07/04/91\r\n";
  const std::string tail = "\r\n       \r\n100.00\r\n\r\n";
  struct Case {
    std::string Content;
    std::string Error;
  };
  const Case cases[] = {
      {head + "Opening Ballance\r\n7" + std::string(1, '\0') + ".50" + tail,
       "Line 8 is damaged: it holds a NUL byte."},
      {head + "Grocer\x1b[31m\r\n100.00" + tail,
       "Line 7 is damaged: it holds the control character 0x1B."},
      {head + "Gro\rcer\r\n100.00" + tail,
       "Line 7 is damaged: it holds a carriage return within the line."},
      {head + "Grocer\r\r\n100.00" + tail,
       "Line 7 is damaged: it holds a carriage return within the line."},
      {"-5\r\n" + kOpeningBlock, "Line 1 is damaged: the number of rows is negative."},
      // One digit, as a reader that dropped the sign would read one row.
      {"-1\r\n" + kOpeningBlock, "Line 1 is damaged: the number of rows is negative."},
      {"\r\n  \r\n -99999999999999\r\n" + kOpeningBlock,
       "Line 3 is damaged: the number of rows is negative."},
      {std::string(1, '\0') + "1\r\n" + kOpeningBlock, "Line 1 is damaged: it holds a NUL byte."},
      // A file of CR line ends is damaged by what else it holds.
      {"1\r1\r1\r1\rXXX\r07/04/91\rOpen\x01ing\r",
       "Line 7 is damaged: it holds the control character 0x01."},
      // Past the register's 2001 lines, still in the file.
      {"1\r\n" + kOpeningBlock + std::string(2000, '\n') + "\x7f\x0c",
       "Line 2012 is damaged: it holds the control character 0x0C."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Content.substr(0, 80)));
    // A filled register would show a partial write, so the comparison below checks that nothing is
    // stored when damage is found, even on the last line.
    Register reg = FilledRegister();
    const Register before = reg;
    const Result<> result = ParseRegisterFile(c.Content, reg);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), c.Error);
    EXPECT_EQ(reg, before);
  }
}

TEST(ParseRegisterFile, ReadsAFileWhoseLinesEndInCarriageReturnsAlone) {
  const Register reg = SampleRegister();
  std::string crOnly;
  for (const char c : FormatRegisterFile(reg)) {
    if (c != '\n') crOnly += c;
  }
  // Without its final carriage return the last line ends with the file and must still be read the
  // same.
  for (const bool cutOff : {false, true}) {
    SCOPED_TRACE(cutOff ? "without the last line end" : "whole");
    Register read;
    read.SetRegisterOpen(true);
    ASSERT_TRUE(
        ParseRegisterFile(cutOff ? crOnly.substr(0, crOnly.size() - 1) : crOnly, read).Ok());
    EXPECT_EQ(read, reg);
  }
}

TEST(ParseRegisterFile, ATabReadsAsABlankAndOddFormsReadAsTheyAre) {
  const std::string content =
      "\t2\trows\r\n" + kOpeningBlock +
      // A flag line that starts with a tab keeps the flag (row 2 starts as a check).
      "1\r\n\t1\r\nyes\r\n\t101\r\n07/04/91\r\nTab\there\r\n\r\n12.5\r\n98.00\t\r\n";
  Register reg;
  ASSERT_TRUE(ParseRegisterFile(content, reg).Ok());
  EXPECT_EQ(reg.RowCount(), 2);
  const RegisterRow& row = reg.Row(2);
  // "\t1" starts with a tab and "yes" with a letter, so neither sets its flag and a new register's
  // false remains.
  EXPECT_FALSE(row.IsDeposit);
  EXPECT_FALSE(row.Cleared);
  EXPECT_EQ(row.Number, " 101");
  EXPECT_EQ(row.Description, "Tab here");
  EXPECT_EQ(row.CheckAmount, "12.5");  // one decimal is an amount, kept as written
  EXPECT_EQ(row.Balance, "98.00 ");
}

// Row 2's deposit, check and balance lines are the file's lines 18, 19 and 20.
TEST(ParseRegisterFile, AnAmountIsReadByOneRuleAndAnyOtherIsDamageNamingItsLine) {
  struct Case {
    const char* Deposit;
    const char* Check;
    const char* Balance;
    int DamagedLine;  // 0: read
  };
  // A decimal point is required, with up to two digits after it: "7." and "12.5" read, "12" and
  // "1.234" do not. A balance may have a minus, so "-001.00 " passes there while the check "-5.00"
  // is damage. Blanks around an amount are accepted, but not within it, as in "9 9.00".
  const Case cases[] = {
      {"", ".50", "99.50", 0},       {"", "05.00", "-001.00 ", 0},    {"", "12.5", "  87.50", 0},
      {"       ", "7.", "93.00", 0}, {"", "1e308", "99.00", 19},      {"", "-5.00", "105.00", 19},
      {"abc", "", "99.00", 18},      {"", "1.2.34", "99.00", 19},     {"", "12", "88.00", 19},
      {"", "1.234", "99.00", 19},    {"", "1.00", "9 9.00", 20},      {"", "1.00", "--1.00", 20},
      {"", "1.00", "+99.00", 20},    {"", "0000012.50", "99.00", 19},  // longer than its field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Deposit) + "|" + c.Check + "|" + c.Balance);
    const std::string content = "2\r\n" + kOpeningBlock +
                                "1\r\n0\r\n0\r\n101\r\n07/04/91\r\nRent\r\n" + c.Deposit + "\r\n" +
                                c.Check + "\r\n" + c.Balance + "\r\n\r\n";
    Register reg = FilledRegister();
    const Register before = reg;
    const Result<> read = ParseRegisterFile(content, reg);
    if (c.DamagedLine == 0) {
      EXPECT_TRUE(read.Ok());
      continue;
    }
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error(),
              "Line " + std::to_string(c.DamagedLine) + " is damaged: its amount cannot be read.");
    EXPECT_EQ(reg, before);
  }
  // Past the count the slots are no rows, and what they hold is not read as amounts.
  const std::string unused =
      "1\r\n" + kOpeningBlock + "0\r\n0\r\n0\r\n\r\n\r\n\r\n\r\nabc\r\nabc\r\n\r\n";
  // The count of 1 leaves block 2 outside the rows, so the "abc" in its check and balance lines is
  // accepted.
  Register reg;
  EXPECT_TRUE(ParseRegisterFile(unused, reg).Ok());
}

TEST(ParseRegisterFile, EachLineHasItsOwnEncoding) {
  const std::string utf8 = "Caf\xC3\xA9";
  const std::string rows = "3\r\n" + kOpeningBlock +                               //
                           "1\r\n0\r\n0\r\n101\r\n07/04/91\r\n" + utf8 + "\r\n" +  // UTF-8
                           "\r\n1.00\r\n99.00\r\n\r\n" +                           //
                           "1\r\n0\r\n0\r\n102\r\n07/04/91\r\nM\xFCller\r\n" +     // 1252
                           "\r\n1.00\r\n98.00\r\n\r\n";
  struct Case {
    const char* What;
    std::string Tail;
  };
  // The rows take 1 + 3 * 10 = 31 lines, so 2001 - 31 further line ends put the byte 0xFF just
  // after the last block. None of these tails may change how the lines of rows 2 and 3 are read.
  const Case cases[] = {
      {"nothing after the rows", ""},
      {"a byte that is not UTF-8 after the last block", std::string(2001 - 31, '\n') + "\xFF\r\n"},
      {"a UTF-8 character cut off at the end", "\xC3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Register reg;
    ASSERT_TRUE(ParseRegisterFile(rows + c.Tail, reg).Ok());
    EXPECT_EQ(reg.Row(2).Description, utf8);
    // 0xFC alone is not UTF-8, so this line is read as Windows-1252 and stored as UTF-8: one byte
    // becomes two.
    EXPECT_EQ(reg.Row(3).Description, "M\xC3\xBCller");
  }
  // The whole line decides, also where it goes on past what the field keeps.
  const std::string e5 = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";  // ééééé
  // The field keeps four characters, but the bytes far after them choose the encoding. A lone 0xE9
  // at the end makes the line Windows-1252, so each é of two bytes reads as two characters and
  // only two of them fit. 0xE2 0x82 0xAC is one UTF-8 character, so the same start reads as é four
  // times.
  const std::pair<std::string, std::string> numbers[] = {
      {e5 + std::string(300, 'x') + "\xE9", "\xC3\x83\xC2\xA9\xC3\x83\xC2\xA9"},  // "Ã©Ã©"
      {e5 + std::string(300, 'x') + "\xE2\x82\xAC", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
  };
  for (const auto& [line, number] : numbers) {
    Register reg;
    ASSERT_TRUE(ParseRegisterFile("1\r\n1\r\n0\r\n0\r\n" + line + "\r\n", reg).Ok());
    EXPECT_EQ(reg.Row(1).Number, number);
  }
}

TEST(ParseRegisterFile, RowsInUseAreOneToTheCountWhateverTheFlagsSay) {
  // A damaged file: count 1, but rows 2 and 3 marked in use; row 1 marked free.
  std::string file = "1\r\n";
  for (const char* used : {"0", "1", "1"})
    file +=
        std::string(used) + "\r\n0\r\n0\r\n101\r\n07/04/91\r\nGrocer\r\n\r\n1.00\r\n9.00\r\n\r\n";
  Register reg;
  // Slots 4 to 200 have no lines in the file, so their mark can only be cleared by the count.
  for (int i = 1; i <= kRowSlots; ++i) reg.Row(i).InUse = true;
  ASSERT_TRUE(ParseRegisterFile(file, reg).Ok());
  EXPECT_TRUE(reg.Row(1).InUse);
  for (int i = 2; i <= kRowSlots; ++i) ASSERT_FALSE(reg.Row(i).InUse) << "row " << i;
  EXPECT_EQ(reg.Row(2).Description, "Grocer");  // texts kept
  // The next addition takes row 2 and leaves nothing in use after it.
  EXPECT_EQ(reg.AppendRow(fixtures::CheckRow("2.00", "102")), 2);
  EXPECT_FALSE(reg.Row(3).InUse);
}

}  // namespace
}  // namespace penwick
