/*
 * Checks how text from imported files becomes money, dates, check numbers and clean fields. The
 * parsing tests run tables of a text and its expected result, where nullopt means the text must be
 * refused, and SCOPED_TRACE puts the row's text into a failure message. Amounts are compared as
 * whole cents with the sign held apart, so rounding cannot hide a difference. Decimal mark and day
 * order are detected from a list of texts and then passed to the parsers as arguments, so the two
 * steps are tested separately.
 */
#include "exchange/TextRules.h"

#include <gtest/gtest.h>

#include "core/AmountRules.h"
#include "core/DigitStack.h"

namespace penwick {
namespace {

TEST(TextRules, ParseMoneyReadsAmountsAsExactCents) {
  struct Case {
    const char* Text;
    std::optional<std::int64_t> Cents;
    bool Negative;
  };
  // Commas must split off groups of three digits: "1,234.56" is read, "12,50" and "1,23.00" are
  // not. Missing decimals count as zeros, so "-$5.5" is 550, but a third decimal is refused and
  // not rounded. The largest accepted amount is one cent below 1000000000000, which is refused.
  // "-0.00" keeps its sign flag although its cents are 0.
  const Case cases[] = {
      {"12.50", 1250, false},
      {"-12.50", 1250, true},
      {" $1,234.56 ", 123456, false},
      {"$-5", 500, true},
      {"-$5.5", 550, true},
      {"(42.00)", 4200, true},
      {"+.07", 7, false},
      {"-0.00", 0, true},
      {"999999999999.99", 99999999999999, false},
      {"12,50", std::nullopt, false},
      {"1,23.00", std::nullopt, false},
      {"12.345", std::nullopt, false},
      {"abc", std::nullopt, false},
      {"", std::nullopt, false},
      {".", std::nullopt, false},
      {"--5", std::nullopt, false},
      {"1e5", std::nullopt, false},
      {"1000000000000", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::optional<Money> money = ParseMoney(c.Text);
    // Stops the test when a row is wrongly accepted or refused, because *c.Cents below may only be
    // read when it holds a value.
    ASSERT_EQ(money.has_value(), c.Cents.has_value());
    if (!money) continue;
    EXPECT_EQ(money->Cents, *c.Cents);
    EXPECT_EQ(money->Negative, c.Negative);
  }
}

// An amount that both Import and the entry dialogs take has one value.
TEST(TextRules, AnAmountBothImportAndEntryTakeHasTheSameValue) {
  const char* const texts[] = {"50",    "50.5",    ".5", "$1,234.56", " 12.50 ", "2,450.00",
                               "05.00", "9999.99", "0",  "$ 7",       "1,000",   "12,50",
                               "10000", "12a.45",  "",   ".05",       "$0.99",   "1,23"};
  int both = 0;
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const AmountVerdict typed = CheckTypedAmount(text);
    const std::optional<Money> read = ParseMoney(text);
    // A text that either side refuses has no second value to compare, so it is skipped and not
    // counted.
    if (!typed.Accepted || !read) continue;
    ++both;
    EXPECT_FALSE(read->Negative);
    EXPECT_EQ(AmountCents(typed.Amount), read->Cents);
  }
  // Without this floor the loop would also pass if every text were skipped.
  EXPECT_GE(both, 12);  // the table is mostly amounts both take
}

TEST(TextRules, ParseAmountTakesEitherDecimalMarkAndTheSignsBanksWrite) {
  struct Case {
    const char* Text;
    char Mark;
    std::optional<std::int64_t> Cents;
    bool Negative;
  };
  // The mark decides the reading: "1.234,56" is 123456 cents with ',' and refused with '.'. Some
  // literals are split after a hex escape because the escape would otherwise swallow the digits
  // that follow, as in "\xA0" before "234".
  const Case cases[] = {
      {"1.234,56", ',', 123456, false},
      {"1 234,56", ',', 123456, false},
      {"1\xC2\xA0"
       "234,56",
       ',', 123456, false},
      {"-1.234,56 \xE2\x82\xAC", ',', 123456, true},
      {"12,5", ',', 1250, false},
      {"1'234.50", '.', 123450, false},
      {"12.50-", '.', 1250, true},
      {"USD 12.50", '.', 1250, false},
      {"\xC2\xA3"
       "3.00",
       '.', 300, false},
      {"1.234,56", '.', std::nullopt, false},
      {"1,234.56", ',', std::nullopt, false},
      {"1.23,45", ',', std::nullopt, false},
      {"-12.50-", '.', std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::optional<Money> money = ParseAmount(c.Text, c.Mark);
    ASSERT_EQ(money.has_value(), c.Cents.has_value());
    if (!money) continue;
    EXPECT_EQ(money->Cents, *c.Cents);
    EXPECT_EQ(money->Negative, c.Negative);
  }
  // "1.234" could be grouped thousands or a decimal, but "-5,50" has two digits after its comma,
  // which no group of thousands has, so the comma wins.
  EXPECT_EQ(DetectDecimalMark({"1.234", "-5,50", "12"}), ',');
  EXPECT_EQ(DetectDecimalMark({"1,234", "5.50"}), '.');
  // Neither text settles the matter here, and the result is the point.
  EXPECT_EQ(DetectDecimalMark({"1,234", "5"}), '.');
}

TEST(TextRules, CentsTextAndCheckNumbers) {
  EXPECT_EQ(CentsText(5), "0.05");
  EXPECT_EQ(CentsText(999999), "9999.99");
  // Blanks around the number and leading zeros go, so " 0104 " is "104". A number of zeros alone
  // leaves nothing, and a blank inside or a letter gives the empty string, not the digits that
  // could be saved.
  EXPECT_EQ(CheckNumber(" 0104 "), "104");
  EXPECT_EQ(CheckNumber("000"), "");
  EXPECT_EQ(CheckNumber("1 2"), "");
  EXPECT_EQ(CheckNumber("XXX"), "");
  EXPECT_EQ(CheckNumber("12a"), "");
}

TEST(TextRules, ParseFileDateReadsTheFormsFilesWrite) {
  struct Case {
    const char* Text;
    DayOrder Order;
    std::optional<CivilDate> Date;
  };
  // A year in front settles the order whatever Order says, so "2021/01/05" is 5 January under
  // DayFirst too. An apostrophe puts a short year in the 2000s: "12/31'99" is 2099. A date that
  // does not fit the order is refused, not swapped, as "15/3/2024" under MonthFirst shows.
  const Case cases[] = {
      {"2024-03-05", DayOrder::MonthFirst, CivilDate{2024, 3, 5}},
      {"20240305", DayOrder::MonthFirst, CivilDate{2024, 3, 5}},
      {"03/05/24", DayOrder::MonthFirst, CivilDate{2024, 3, 5}},
      {"3/5/1969", DayOrder::MonthFirst, CivilDate{1969, 3, 5}},
      {"12/31/68", DayOrder::MonthFirst, CivilDate{2068, 12, 31}},
      {"1/ 5'04", DayOrder::MonthFirst, CivilDate{2004, 1, 5}},
      {"15/3/2024", DayOrder::DayFirst, CivilDate{2024, 3, 15}},
      {"15.03.2024", DayOrder::DayFirst, CivilDate{2024, 3, 15}},
      {"5.1.2021", DayOrder::MonthFirst, CivilDate{2021, 1, 5}},  // dotted dates are day first
      {"05.01.21", DayOrder::MonthFirst, CivilDate{2021, 1, 5}},
      {"2021/01/05", DayOrder::DayFirst, CivilDate{2021, 1, 5}},
      {"2021.1.5", DayOrder::MonthFirst, CivilDate{2021, 1, 5}},
      {"1/ 3' 5", DayOrder::MonthFirst, CivilDate{2005, 1, 3}},
      {"12/31'99", DayOrder::MonthFirst, CivilDate{2099, 12, 31}},
      {"1850-01-01", DayOrder::MonthFirst,
       CivilDate{1850, 1, 1}},  // any year: the import refuses it
      {"02/29/23", DayOrder::MonthFirst, std::nullopt},
      {"13/45/24", DayOrder::MonthFirst, std::nullopt},
      {"15/3/2024", DayOrder::MonthFirst, std::nullopt},
      {"March 5", DayOrder::MonthFirst, std::nullopt},
      {"03/05", DayOrder::MonthFirst, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(ParseFileDate(c.Text, c.Order), c.Date);
  }
}

TEST(TextRules, DetectDayOrderGoesByTheDatesThatTell) {
  // A number above 12 can only be a day, so 15/3 tells day first and 3/15 month first. Where no
  // date tells, the second argument decides, month first by default; where dates contradict each
  // other, the result is month first.
  EXPECT_EQ(DetectDayOrder({"5/3/2024", "15/3/2024"}), DayOrder::DayFirst);
  EXPECT_EQ(DetectDayOrder({"5/3/2024", "3/15/2024"}), DayOrder::MonthFirst);
  EXPECT_EQ(DetectDayOrder({"5/3/2024", "6/3/2024"}), DayOrder::MonthFirst);
  EXPECT_EQ(DetectDayOrder({"15/3/2024", "3/15/2024"}), DayOrder::MonthFirst);
  EXPECT_EQ(DetectDayOrder({"5/3/2024", "6/3/2024"}, DayOrder::DayFirst), DayOrder::DayFirst);
}

TEST(TextRules, FieldsAreUtf8WithoutControlCharacters) {
  // Each control character becomes one blank and the ends are trimmed, but blanks inside are not
  // merged, hence the two after "here". The bytes C2 85 are one control character, U+0085.
  EXPECT_EQ(CleanField("  Tab\there\x7F and\xC2\x85"
                       "C1 "),
            "Tab here  and C1");
  EXPECT_EQ(CleanField("Caf\xC3\xA9"), "Caf\xC3\xA9");
  EXPECT_EQ(FileText("\xEF\xBB\xBFplain"), "plain");
  // A lone E9 or 80 byte is not valid UTF-8.
  EXPECT_EQ(FileText("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");  // Windows-1252
}

TEST(TextRules, DayNumbersCountDaysAcrossMonthsAndLeapYears) {
  // Day 0 is 1 January 1970 and earlier days are negative. From 28 February to 1 March is 2 days
  // in 2024, with its 29 February, and 1 in 2023.
  EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(DayNumber({2024, 3, 1}) - DayNumber({2024, 2, 28}), 2);
  EXPECT_EQ(DayNumber({2023, 3, 1}) - DayNumber({2023, 2, 28}), 1);
  EXPECT_EQ(DayNumber({2000, 1, 1}) - DayNumber({1999, 12, 31}), 1);
  EXPECT_EQ(DayNumber({1969, 12, 31}), -1);
}

}  // namespace
}  // namespace penwick
