// A row's memo in the register file's tenth block line: written and read
// back, and a file with memos read by a reader that knows nothing of them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Rows.h"
#include "core/Balances.h"
#include "core/RegisterFile.h"

namespace penwick {
namespace {

using fixtures::CheckRow;
using fixtures::DepositRow;
using fixtures::OpenRegister;

// The reader of the file format as first written, step by step, for this
// test only: the count (blanks and line ends before it skipped, the rest of
// its line skipped); then for each of 200 rows three flags (one character,
// the rest of the line skipped; "1" sets, "0" clears, anything else leaves
// the flag), six texts each up to the end of its line or its capacity (the
// rest skipped), and one line skipped.
struct OldRow {
  bool InUse = false, IsDeposit = false, Cleared = false;
  std::string Number, Date, Description, DepositAmount, CheckAmount, Balance;
};
struct OldRegister {
  int RowCount = 0;
  OldRow Rows[kRowSlots];
};

class OldReader {
 public:
  explicit OldReader(std::string_view text) : text_(text) {}

  OldRegister Read() {
    OldRegister reg;
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
      ++at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
      reg.RowCount = reg.RowCount * 10 + (text_[at_++] - '0');
    SkipLine();
    for (OldRow& row : reg.Rows) {
      for (bool* flag : {&row.InUse, &row.IsDeposit, &row.Cleared}) {
        const char c = at_ < text_.size() ? text_[at_] : '\0';
        if (c == '1') *flag = true;
        if (c == '0') *flag = false;
        SkipLine();
      }
      row.Number = Text(4);
      row.Date = Text(8);
      row.Description = Text(40);
      row.DepositAmount = Text(7);
      row.CheckAmount = Text(7);
      row.Balance = Text(8);
      SkipLine();
    }
    return reg;
  }

 private:
  // Up to the line's end or `capacity` bytes (the texts here are ASCII), then the rest of the line.
  std::string Text(std::size_t capacity) {
    std::string text;
    while (at_ < text_.size() && text_[at_] != '\r' && text_[at_] != '\n' && text.size() < capacity)
      text += text_[at_++];
    SkipLine();
    return text;
  }
  void SkipLine() {
    while (at_ < text_.size() && text_[at_] != '\n') ++at_;
    if (at_ < text_.size()) ++at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

Register WithMemos() {
  Register reg = OpenRegister("500.00");
  RegisterRow rent = CheckRow("450.00", "101", "Landlord");
  rent.Memo = "December rent";
  reg.AppendRow(rent);
  RegisterRow pay = DepositRow("1200.00");
  pay.Memo = std::string(60, 'm') + "cut";
  reg.AppendRow(pay);
  RegisterRow odd = CheckRow("1.00", "102", "Odd");
  odd.Memo = "line\r\nbreak\ttab";
  reg.AppendRow(odd);
  EXPECT_EQ(RecomputeBalances(reg), BalanceFit::Fits);
  return reg;
}

TEST(RegisterMemo, IsTheTenthLineOfItsBlockAndReadsBack) {
  const Register reg = WithMemos();
  const std::string file = FormatRegisterFile(reg);
  EXPECT_NE(file.find("\r\n450.00\r\n50.00  \r\nDecember rent\r\n"), std::string::npos);
  // Control characters are written as blanks: the lines after never shift.
  EXPECT_NE(file.find("\r\nline  break tab\r\n"), std::string::npos);

  Register read;
  const Result<> result = ParseRegisterFile(file, read);
  ASSERT_TRUE(result.Ok()) << result.Error();
  EXPECT_EQ(read.Row(2).Memo, "December rent");
  EXPECT_EQ(read.Row(3).Memo, std::string(60, 'm'));  // 60 characters at most
  EXPECT_EQ(read.Row(4).Memo, "line  break tab");
  EXPECT_EQ(read.Row(4).Description, "Odd");
  EXPECT_EQ(FormatRegisterFile(read), file);
}

TEST(RegisterMemo, AFileWithMemosReadsInAReaderThatSkipsTheTenthLine) {
  const Register reg = WithMemos();
  const OldRegister old = OldReader(FormatRegisterFile(reg)).Read();
  EXPECT_EQ(old.RowCount, 4);
  for (int i = 1; i <= kRowSlots; ++i) {
    SCOPED_TRACE(i);
    const RegisterRow& row = reg.Row(i);
    const OldRow& got = old.Rows[i - 1];
    EXPECT_EQ(got.InUse, row.InUse);
    EXPECT_EQ(got.IsDeposit, row.IsDeposit);
    EXPECT_EQ(got.Cleared, row.Cleared);
    EXPECT_EQ(got.Number, row.Number.View());
    EXPECT_EQ(got.Date, row.Date.View());
    EXPECT_EQ(got.Description, row.Description.View());
    EXPECT_EQ(got.DepositAmount, row.DepositAmount.View());
    EXPECT_EQ(got.CheckAmount, row.CheckAmount.View());
    EXPECT_EQ(got.Balance, row.Balance.View());
  }
}

TEST(RegisterMemo, AnOldFileReadsWithoutMemosAndIsWrittenAsItWas) {
  Register reg = WithMemos();
  for (int i = 1; i <= kRowSlots; ++i) reg.Row(i).Memo = "";
  const std::string file = FormatRegisterFile(reg);
  // Every block's tenth line is empty: ten lines, the last one empty.
  EXPECT_NE(file.find("\r\n50.00  \r\n\r\n1\r\n"), std::string::npos);
  Register read;
  ASSERT_TRUE(ParseRegisterFile(file, read).Ok());
  for (int i = 1; i <= kRowSlots; ++i) EXPECT_EQ(read.Row(i).Memo, "");
  EXPECT_EQ(FormatRegisterFile(read), file);
}

}  // namespace
}  // namespace penwick
