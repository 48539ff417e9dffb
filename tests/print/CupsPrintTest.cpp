// Printing through the private CUPS scheduler: each job is read back from the
// capture queue's PDF and compared line by line, words at their columns.
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "MessageLog.h"
#include "PrintedDocument.h"
#include "core/Register.h"
#include "framework/Styles.h"
#include "framework/Window.h"
#include "print/PrintCommands.h"
#include "print/RegisterListing.h"
#include "print/RegisterPdf.h"
#include "print/ReportLines.h"
#include "printerlayer/CupsPrinterContext.h"
#include "printerlayer/LinePrinter.h"
#include "printerlayer/TextColumns.h"
#include "resources/PenwickResources.h"

namespace {

using printtest::Paginate;
using printtest::PrintedDocument;
using printtest::ReadPrinted;

// Letter at quarter-inch margins: 3150 printable units high.
constexpr int kLetterLines = (3150 - 1) / 50 + 1;

// Id 0 means no finished job was found. State holds an IPP job state, and its 0 matches none of
// them, so the callers' check for a completed job also catches a timeout.
struct Job {
  int Id = 0;
  int State = 0;
};

// This process's newest job of that title, once it has left the queue.
Job FinishedJob(const std::string& title) {
  QElapsedTimer waited;
  waited.start();
  // Polls for up to 20 seconds, since the scheduler goes on working on a job after the printing
  // code has returned.
  while (waited.elapsed() < 20000) {
    cups_job_t* jobs = nullptr;
    // The 1 limits the list to this user's jobs, and CUPS_WHICHJOBS_ALL keeps finished ones in it.
    // With active jobs alone, a job would drop out of the list just when it is wanted.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 1, CUPS_WHICHJOBS_ALL);
    Job found;
    // Several tests print under the register's title, so the highest id wins: with jobs 4 and 9 of
    // one title, 9 is taken.
    for (int i = 0; i < count; ++i)
      if (title == jobs[i].title && jobs[i].id > found.Id) found = {jobs[i].id, jobs[i].state};
    cupsFreeJobs(count, jobs);
    // Canceled, aborted and completed are the last three states in numeric order, so this
    // comparison takes in failed jobs too. Callers must still compare State with
    // IPP_JSTATE_COMPLETED.
    if (found.Id && found.State >= IPP_JSTATE_CANCELED) return found;
    QThread::msleep(20);
  }
  // The time ran out: the caller gets Id 0 and State 0.
  return {};
}

// The capture folder lies beside the scheduler's socket. With the server at /tmp/x/cups.sock, job
// 7 is read from /tmp/x/capture/7.pdf.
QString CapturedPdf(int job) {
  return QFileInfo(QString::fromLocal8Bit(cupsServer())).absolutePath() + "/capture/" +
         QString::number(job) + ".pdf";
}

// Asks the scheduler for one attribute of a job and returns it as text, or an empty string when
// there is no response or the attribute is absent from it.
std::string JobAttribute(int job, const char* name) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, name);
  // cupsDoRequest frees the request itself, so just the response is deleted below.
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  std::string value;
  if (ipp_attribute_t* attr = response ? ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr) {
    char text[256];
    // Enumerated values come out as their keywords, not numbers: an orientation-requested of 4
    // reads "landscape". Text beyond 255 characters is cut.
    ippAttributeString(attr, text, sizeof text);
    value = text;
  }
  ippDelete(response);
  return value;
}

// Gives each test a shown owner window, an empty record of messages and no user print options, so
// that neither paper choices nor messages carry over from one test to the next.
class CupsPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record outlives a single test, and many tests end by expecting it to be empty.
    printtest::Shown().clear();
    owner_ = std::make_unique<fw::Window>(nullptr, "owner");
    ASSERT_TRUE(owner_->Create());
    owner_->Show();
    // Removed here as well as in TearDown, in case an interrupted run left its options behind;
    // they would change the paper and so the page counts.
    QFile::remove(Lpoptions());
  }
  void TearDown() override { QFile::remove(Lpoptions()); }

  static QString Lpoptions() { return QDir::homePath() + "/.cups/lpoptions"; }

  // Prints `lines` as a job titled `title` and reads the document back.
  PrintedDocument Print(const std::vector<std::string>& lines, const std::string& title, Job& job,
                        double left = 18, double top = 18) {
    // Start must disable the owner while the job runs and Finish must enable it again and take
    // down the abort dialog; the expectations around the writing check both. The job is then
    // looked up by title, so a title should be one that no other test prints under. The default
    // margins are in points: 18 of 72 is a quarter inch.
    printer::LinePrinter printer(owner_.get());
    EXPECT_TRUE(printer.Start(title, owner_.get()));
    EXPECT_FALSE(owner_->Widget()->isEnabled());
    for (const std::string& line : lines) printer.WriteLn(line);
    printer.Finish();
    EXPECT_TRUE(owner_->Widget()->isEnabled());
    EXPECT_EQ(printer::ActiveAbortDialog, nullptr);
    job = FinishedJob(title);
    EXPECT_EQ(job.State, IPP_JSTATE_COMPLETED);
    return ReadPrinted(CapturedPdf(job.Id), left, top);
  }

  std::unique_ptr<fw::Window> owner_;
};

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

penwick::Register FullRegister() {
  penwick::Register reg;
  // Fills the register to its limit. Rows 1, 10, 20 and so on are deposits, the rest checks, of
  // which every third is cleared. Row 21, for one, is a cleared check numbered "1021" with a
  // negative balance. The balances are fixed texts and do not follow from the amounts.
  for (int i = 1; i <= penwick::kMaxRows; ++i) {
    penwick::RegisterRow row;
    row.InUse = true;
    row.IsDeposit = i == 1 || i % 10 == 0;
    row.Cleared = row.IsDeposit || i % 3 == 0;
    row.Number = row.IsDeposit ? "XXX" : std::to_string(1000 + i);
    row.Date = "03/09/05";
    row.Description = i == 1          ? "Opening Ballance"
                      : row.IsDeposit ? "Deposit"
                                      : "Payee number " + std::to_string(i);
    if (row.IsDeposit)
      row.DepositAmount = "1000.00";
    else
      row.CheckAmount = "12.34";
    row.Balance = i % 7 == 0 ? "-1234.56" : "9876.54";
    reg.AppendRow(row);
  }
  return reg;
}

TEST_F(CupsPrint, FullRegisterOnSeveralLetterPages) {
  const penwick::Register reg = FullRegister();
  penwick::PrintRegisterFrom(reg, *owner_);
  const Job job = FinishedJob(penwick::kRegisterDocumentTitle);
  ASSERT_EQ(job.State, IPP_JSTATE_COMPLETED);
  const PrintedDocument doc = ReadPrinted(CapturedPdf(job.Id));
  ASSERT_TRUE(doc.Read) << doc.Error;
  EXPECT_EQ(doc.PageWidth, 612);
  EXPECT_EQ(doc.PageHeight, 792);
  // 6 heading lines and 199 rows on pages of 63 lines.
  EXPECT_EQ(doc.Pages, 4);
  // Of the 205 lines, three full pages take 189 and the fourth the other 16. Paginate splits the
  // expected listing the same way, so a line on the wrong page fails here.
  EXPECT_EQ(doc.Lines, Paginate(penwick::RegisterListing(reg), kLetterLines));
  EXPECT_TRUE(printtest::ShownTexts().isEmpty())
      << printtest::ShownTexts().join(" | ").toStdString();
}

// Descriptions that read right to left, with combining marks, wide
// characters, an override and a tab: every other field keeps its column.
penwick::Register RegisterInEveryScript() {
  // Numbered 101 to 108 in this order, after the opening row. 102, 105 and 108 become deposits, so
  // the right-to-left mark, the CJK and the Arabic are tested in deposit rows and the others in
  // check rows.
  const char* descriptions[] = {
      "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD",  // Hebrew
      "Power\u200F",                                        // a right-to-left mark
      "\u202E300.00 reversed",                              // an override
      "Cafe\u0301 e\u0301\u0301\u0301 n\u0303",             // combining accents
      "\u6771\u4EAC\u306E\u5BB6\u8CC3",                     // CJK, two columns each
      "Pizza \U0001F355 night",                             // an emoji
      "Tab\there",                                          // a control character
      "\u0645\u0631\u062D\u0628\u0627 123",                 // Arabic and digits
  };
  penwick::Register reg;
  reg.AppendRow(penwick::OpeningRow("900.00", "05/01/91"));
  int number = 101;
  for (const char* description : descriptions) {
    penwick::RegisterRow row;
    row.InUse = true;
    row.IsDeposit = number % 3 == 0;
    row.Cleared = row.IsDeposit || number % 2 == 0;
    row.Number = row.IsDeposit ? "XXX" : std::to_string(number);
    // The remainder plus one stays within 1 to 9, which keeps the date eight characters long: 101
    // gives "05/03/91", 108 gives "05/01/91". Eight numbers in a row give eight different dates,
    // and the report test depends on that to tell which line belongs to which row.
    row.Date = "05/0" + std::to_string(number % 9 + 1) + "/91";
    row.Description = description;
    (row.IsDeposit ? row.DepositAmount : row.CheckAmount) = "300.00";
    row.Balance = std::to_string(number) + ".25";
    reg.AppendRow(row);
    ++number;
  }
  return reg;
}

using Words = std::vector<PrintedDocument::Word>;

// The words of a line as they should print, each at the column it starts in.
Words WordsOf(const std::string& line) {
  // Walks the cells with a running column. A cell that starts where the last word ends is joined
  // to it; after a gap a new word begins. In "ab  cd" the c is at column 4 while "ab" ends at 2,
  // so the result is "ab" at 0 and "cd" at 4.
  Words words;
  long column = 0;
  for (const printer::TextCell& cell : printer::TextCells(line)) {
    const bool blank = cell.Blank || cell.Text.front() == ' ';  // a blank, perhaps with marks
    if (!blank &&
        (words.empty() || words.back().Column + printer::TextColumns(words.back().Text) != column))
      words.push_back({column, ""});
    if (!blank) words.back().Text += cell.Text;
    // Blank cells advance the column too; this is what opens the gap between two words.
    column += cell.Columns;
  }
  return words;
}

// The words that start outside the columns [from, to), as "COLUMN:TEXT".
std::vector<std::string> Outside(const Words& words, long from, long to) {
  // Goes by a word's start alone, so one that starts inside and runs past `to` is dropped here and
  // left for Inside to catch. Putting the column in the text makes a word that merely moved
  // compare as different.
  std::vector<std::string> kept;
  for (const auto& w : words)
    if (w.Column < from || w.Column >= to) kept.push_back(std::to_string(w.Column) + ":" + w.Text);
  return kept;
}

// Every word of the description stays inside its columns.
bool Inside(const Words& words, long from, long to) {
  // A word may end exactly at `to`. With `to` at 55, a word of two columns starting at 53 passes
  // and one of three fails. Words that start outside the range are not judged.
  for (const auto& w : words)
    if (w.Column >= from && w.Column < to && w.Column + printer::TextColumns(w.Text) > to)
      return false;
  return true;
}

// Whether a pixel of `image` is not a shade of grey.
bool HasColour(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The spread between the strongest and weakest channel decides: (120, 110, 100) spreads 20
      // and counts as grey, (240, 170, 60) spreads 180 and counts as colour.
      if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 64)
        return true;
    }
  return false;
}

TEST_F(CupsPrint, DescriptionsInEveryScriptMoveNoOtherField) {
  const penwick::Register reg = RegisterInEveryScript();
  penwick::PrintRegisterFrom(reg, *owner_);
  const Job job = FinishedJob(penwick::kRegisterDocumentTitle);
  ASSERT_EQ(job.State, IPP_JSTATE_COMPLETED);
  const PrintedDocument doc = ReadPrinted(CapturedPdf(job.Id));
  ASSERT_TRUE(doc.Read) << doc.Error;
  ASSERT_EQ(doc.Words.size(), 1u);
  const auto& lines = doc.Words[0];
  // Six heading lines, the opening row and eight described rows make 15 lines, well within one
  // page. Row 1 is thus at index 6, which is where the 5 + i below comes from.
  ASSERT_EQ(lines.size(), 6u + reg.RowCount());
  for (int i = 1; i <= reg.RowCount(); ++i) {
    const penwick::RegisterRow& row = reg.Row(i);
    const Words printed = lines[5 + i];
    // Number, date, the description's 41 columns, then the amounts, the mark and the balance.
    const long from = 1 + printer::TextColumns(row.Number) + 1 + printer::TextColumns(row.Date) + 1;
    // With number "101" and an eight-character date, `from` is 1 + 3 + 1 + 8 + 1 = 14, and the
    // description spans columns 14 to 54.
    const Words wanted = WordsOf(penwick::RegisterLine(row));
    // Only the fields around the description are compared word by word. The description's own
    // words are checked for fit alone, by the next expectation.
    EXPECT_EQ(Outside(printed, from, from + 41), Outside(wanted, from, from + 41))
        << "row " << i << ": " << std::string_view(row.Description);
    EXPECT_TRUE(Inside(printed, from, from + 41)) << "row " << i;
  }
  EXPECT_TRUE(printtest::ShownTexts().isEmpty())
      << printtest::ShownTexts().join(" | ").toStdString();
  // What the printer font lacks is drawn by fonts that have it, not as
  // boxes: the Hebrew by DejaVu Sans (or by Noto's Hebrew where the machine
  // has it), the CJK by Noto, the emoji in colour.
  const QStringList fonts = printtest::EmbeddedFonts(CapturedPdf(job.Id));
  EXPECT_TRUE(fonts.contains("DejaVuSans") || !fonts.filter("NotoSansHebrew").isEmpty())
      << fonts.join(' ').toStdString();
  // filter matches part of a name, so any embedded font with CJK in its name will do.
  EXPECT_FALSE(fonts.filter("CJK").isEmpty()) << fonts.join(' ').toStdString();
  const QImage page = printtest::PageImage(CapturedPdf(job.Id), 1, 100);
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(HasColour(page));
}

TEST_F(CupsPrint, ReportOfDescriptionsInEveryScriptKeepsItsColumns) {
  const penwick::Register reg = RegisterInEveryScript();
  // The period covers the dates of all the rows, so each of them should get a line in the report.
  const std::vector<std::string> lines = penwick::ReportLines(reg, "04/30/91", "05/31/91");
  Job job;
  const PrintedDocument doc = Print(lines, "report in every script", job);
  ASSERT_TRUE(doc.Read) << doc.Error;
  ASSERT_EQ(doc.Words.size(), 1u);
  const auto& printed = doc.Words[0];
  // Asserted before the loop, which uses one index for the source lines and the printed ones.
  ASSERT_EQ(printed.size(), lines.size());
  int rows = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Check lines: " NUM    DATE     DESCRIPTION(46)$AMOUNT"; deposit lines:
    // " DATE(13)DESCRIPTION(46)AMOUNT".
    long from = -1;
    // Starts at 2 because the opening row is not looked for; it shares its date with row 108, a
    // deposit.
    for (int r = 2; r <= reg.RowCount(); ++r) {
      const penwick::RegisterRow& row = reg.Row(r);
      // The date's position tells the two layouts apart: column 1 in a deposit line, 1 + 3 + 4 = 8
      // in a check line. A line without the date yields npos, which equals neither.
      if (lines[i].find(std::string_view(row.Date)) != 1 + (row.IsDeposit ? 0 : 3 + 4)) continue;
      // The description starts at 14 in a deposit line and at 1 + 3 + 4 + 8 + 5 = 21 in a check
      // line.
      from = row.IsDeposit ? 14 : 1 + printer::TextColumns(row.Number) + 4 + 8 + 5;
    }
    // Headings, totals and blank lines match no row and are passed over.
    if (from < 0) continue;
    ++rows;
    EXPECT_EQ(Outside(printed[i], from, from + 46), Outside(WordsOf(lines[i]), from, from + 46))
        << "line " << i + 1;
    EXPECT_TRUE(Inside(printed[i], from, from + 46)) << "line " << i + 1;
  }
  // Without this count the loop could match nothing and the test would still pass.
  EXPECT_EQ(rows, reg.RowCount() - 1);
}

// Descriptions wider than their columns: 40 CJK characters, 30 emoji, 21
// Hangul syllables, and scripts mixed with emoji clusters.
penwick::Register RegisterOfWideTexts() {
  // All four are wider than the listing's 41 columns. The Hangul is the close case: 20 syllables
  // take 40 columns and the 21st would straddle the edge, so it cannot be kept in part.
  std::string cjk, emoji, hangul, mixed = "Caf\u00E9 ";
  for (int i = 0; i < 40; ++i) cjk += i % 2 ? "\u4EAC" : "\u6771";
  for (int i = 0; i < 30; ++i) emoji += i % 3 == 0 ? "\u2B50" : i % 3 == 1 ? "\u231A" : "\u23F3";
  for (int i = 0; i < 21; ++i) hangul += "\uD55C";
  for (int i = 0; i < 8; ++i) mixed += "\u0928\u092E \U0001F468\u200D\U0001F469 \u6771";
  penwick::Register reg;
  reg.AppendRow(penwick::OpeningRow("900.00", "05/01/91"));
  int number = 101;
  for (const std::string& description : {cjk, emoji, hangul, mixed}) {
    // Each text is used twice, first for a check and then for a deposit, so checks get the odd
    // numbers 101 to 107 and deposits the even ones 102 to 108.
    for (const bool deposit : {false, true}) {
      penwick::RegisterRow row;
      row.InUse = true;
      row.IsDeposit = deposit;
      row.Cleared = deposit;
      row.Number = deposit ? "XXX" : std::to_string(number);
      row.Date = "05/02/91";
      row.Description = description;
      (deposit ? row.DepositAmount : row.CheckAmount) = std::to_string(number) + ".25";
      row.Balance = "1.00";
      reg.AppendRow(row);
      ++number;
    }
  }
  return reg;
}

// The sum of the amounts printed on the report's lines of one section, and
// its printed total ("$12.50" words and the word after "TOTAL").
std::pair<std::int64_t, std::int64_t> PrintedSection(const std::vector<Words>& lines,
                                                     std::size_t from, long amountColumn) {
  // Sums are kept in whole cents, rounded from the parsed text, so that they can be compared
  // exactly.
  std::int64_t items = 0;
  for (std::size_t i = from; i < lines.size(); ++i) {
    const Words& words = lines[i];
    // The section ends at the line made of just "TOTAL" and an amount; substr(1) takes off the
    // dollar sign.
    if (!words.empty() && words.front().Text == "TOTAL" && words.size() == 2)
      return {items, std::llround(std::stod(words[1].Text.substr(1)) * 100)};
    // The comparison with '$' yields 1 or 0, the number of characters to skip, so "$101.25" gives
    // 10125 and "103.25" gives 10325.
    for (const auto& w : words)
      if (w.Column == amountColumn)
        items += std::llround(std::stod(w.Text.substr(w.Text[0] == '$')) * 100);
  }
  // No total was found. -1 cannot equal a sum of these amounts, so the caller's comparison fails.
  return {items, -1};
}

TEST_F(CupsPrint, WideDescriptionsAreCutAtTheirColumns) {
  const penwick::Register reg = RegisterOfWideTexts();
  penwick::PrintRegisterFrom(reg, *owner_);
  const Job job = FinishedJob(penwick::kRegisterDocumentTitle);
  ASSERT_EQ(job.State, IPP_JSTATE_COMPLETED);
  const PrintedDocument doc = ReadPrinted(CapturedPdf(job.Id));
  ASSERT_TRUE(doc.Read) << doc.Error;
  ASSERT_EQ(doc.Words.size(), 1u);
  const auto& lines = doc.Words[0];
  ASSERT_EQ(lines.size(), 6u + reg.RowCount());
  for (int i = 2; i <= reg.RowCount(); ++i) {
    const penwick::RegisterRow& row = reg.Row(i);
    const long from = 1 + printer::TextColumns(row.Number) + 1 + printer::TextColumns(row.Date) + 1;
    // The deposit, the mark, the check amount and the balance at their columns.
    Words wanted;
    // With `from` at 14, the deposit amount is due at column 55, the mark at 63, the check amount
    // at 65 and the balance at 75. The checks here are not cleared, so no mark is expected for
    // them.
    if (row.IsDeposit) {
      wanted.push_back({from + 41, std::string(std::string_view(row.DepositAmount))});
      wanted.push_back({from + 41 + 8, "X"});
    } else {
      wanted.push_back({from + 41 + 8 + 2, std::string(std::string_view(row.CheckAmount))});
    }
    wanted.push_back({from + 41 + 8 + 2 + 10, "1.00"});
    Words after;
    for (const auto& w : lines[5 + i])
      if (w.Column >= from + 41) after.push_back(w);
    // Counted first, since the loop below indexes both lists. Part of a description spilling past
    // its columns would appear here as an extra word.
    ASSERT_EQ(after.size(), wanted.size()) << "row " << i;
    for (std::size_t k = 0; k < after.size(); ++k) {
      EXPECT_EQ(after[k].Column, wanted[k].Column) << "row " << i << " " << wanted[k].Text;
      EXPECT_EQ(after[k].Text, wanted[k].Text) << "row " << i;
    }
    EXPECT_TRUE(Inside(lines[5 + i], from, from + 41)) << "row " << i;
  }

  // The report: its amounts at their column, and its totals their sums.
  const std::vector<std::string> report = penwick::ReportLines(reg, "05/01/91", "05/31/91");
  Job reportJob;
  const PrintedDocument printed = Print(report, "report of wide texts", reportJob);
  ASSERT_TRUE(printed.Read) << printed.Error;
  ASSERT_EQ(printed.Words.size(), 1u);
  const auto& reportLines = printed.Words[0];
  // Checks: " NUM    DATE     DESCRIPTION(46)$AMOUNT"; deposits: " DATE(13)DESCRIPTION(46)AMOUNT".
  const auto [checkItems, checkTotal] = PrintedSection(reportLines, 8, 1 + 3 + 4 + 8 + 5 + 46);
  // The apostrophes are digit separators: 101'25 is 10125 cents. The four checks come to 41700.
  EXPECT_EQ(checkItems, 101'25 + 103'25 + 105'25 + 107'25);
  EXPECT_EQ(checkTotal, checkItems);
  std::size_t deposits = 0;
  // Looks for the heading line that begins "***** Deposits". The sizes are tested before the words
  // are read, because a line may be empty. If the heading is missing, the section read next is
  // empty and its total is -1, which fails the expectations.
  while (deposits < reportLines.size() &&
         (reportLines[deposits].empty() || reportLines[deposits][0].Text != "*****" ||
          reportLines[deposits].size() < 2 || reportLines[deposits][1].Text != "Deposits"))
    ++deposits;
  const auto [depositItems, depositTotal] = PrintedSection(reportLines, deposits + 1, 1 + 13 + 46);
  EXPECT_EQ(depositItems, 102'25 + 104'25 + 106'25 + 108'25);
  EXPECT_EQ(depositTotal, depositItems);
  EXPECT_TRUE(printtest::ShownTexts().isEmpty());
}

// Each emoji cluster prints as one picture of two columns (the colour font's):
// ink in its two columns, none in the blank column after it, and the word
// after that at its column.
TEST_F(CupsPrint, EmojiClustersPrintAsOnePictureEach) {
  // The clusters range from one code point, the star, to seven, the family joined by U+200D. Their
  // length in bytes or code points must not affect the two columns they take.
  const char* clusters[] = {
      "\u2B50",
      "\u231A",
      "\u23F3",
      "1\uFE0F\u20E3",
      "\U0001F1E9\U0001F1EA",
      "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466",
      "\U0001F44D\U0001F3FD",
  };
  std::vector<std::string> lines;
  for (const char* cluster : clusters) lines.push_back(std::string(cluster) + " end");
  Job job;
  const PrintedDocument doc = Print(lines, "emoji clusters", job);
  ASSERT_TRUE(doc.Read) << doc.Error;
  ASSERT_EQ(doc.Words.size(), 1u);
  constexpr int kDpi = 150;
  const QImage page = printtest::PageImage(CapturedPdf(job.Id), 1, kDpi);
  ASSERT_FALSE(page.isNull());
  // Converts printer units to pixels of the rendered page. The margin below is 18 / 72 * 150 =
  // 37.5 pixels.
  const double column = QFontMetricsF(printer::PrinterFont()).horizontalAdvance('M') /
                        printer::kPrinterUnitsPerInch * kDpi;
  const double line = double(printer::kPrinterLinePitch) / printer::kPrinterUnitsPerInch * kDpi;
  const double margin = 18.0 / 72 * kDpi;
  // Cuts out a cell range by text row and column, drawn in by a pixel at the sides and two at top
  // and bottom, so that ink at a neighbour's edge is not counted.
  const auto area = [&](std::size_t row, double firstColumn, double columns) {
    return page.copy(QRect(static_cast<int>(margin + firstColumn * column + 1),
                           static_cast<int>(margin + row * line + 2),
                           static_cast<int>(columns * column - 2), static_cast<int>(line - 4)));
  };
  const auto inked = [](const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 200) return true;
    return false;
  };
  EXPECT_TRUE(HasColour(page));
  for (std::size_t i = 0; i < std::size(clusters); ++i) {
    SCOPED_TRACE(clusters[i]);
    EXPECT_TRUE(inked(area(i, 0, 2)));
    EXPECT_FALSE(inked(area(i, 2, 1)));
    // The cluster is a picture and gives no word of text, which leaves "end" alone, at two columns
    // plus one blank.
    ASSERT_EQ(doc.Words[0][i].size(), 1u);
    EXPECT_EQ(doc.Words[0][i][0].Column, 3);
    EXPECT_EQ(doc.Words[0][i][0].Text, "end");
  }
}

TEST_F(CupsPrint, LongestRowLineIsNotCut) {
  penwick::RegisterRow row;
  row.Number = "1234";
  row.Date = "12/31/99";
  row.Description = std::string(40, 'W');
  row.CheckAmount = "9999.99";
  row.Balance = "-9999.99";
  const std::string line = penwick::RegisterLine(row);
  // A four-digit number puts the description at column 15 and the balance at 15 + 61 = 76; the
  // eight characters of "-9999.99" bring the line to 84.
  ASSERT_EQ(line.size(), 84u);
  Job job;
  const PrintedDocument doc = Print({line}, "longest line", job);
  ASSERT_TRUE(doc.Read) << doc.Error;
  ASSERT_EQ(doc.Lines.size(), 1u);
  EXPECT_EQ(doc.Lines[0], std::vector<std::string>{line});
}

TEST_F(CupsPrint, LinesThatFillAPageExactlyLeaveAnEmptyLastPage) {
  Job job;
  // 126 lines. A page ends as soon as its 63rd line is written, without waiting for a 64th, so the
  // second page's end opens a third that stays empty.
  const std::vector<std::string> lines = NumberedLines(2 * kLetterLines);
  const PrintedDocument doc = Print(lines, "two full pages", job);
  ASSERT_TRUE(doc.Read) << doc.Error;
  EXPECT_EQ(doc.Pages, 3);
  ASSERT_EQ(doc.Lines.size(), 3u);
  EXPECT_EQ(doc.Lines[0].front(), "line 1");
  EXPECT_EQ(doc.Lines[0].back(), "line 63");
  EXPECT_EQ(doc.Lines[1].front(), "line 64");
  EXPECT_EQ(doc.Lines[1].back(), "line 126");
  EXPECT_TRUE(doc.Lines[2].empty());

  // One line short of a full page: no break takes place.
  const PrintedDocument one = Print(NumberedLines(kLetterLines - 1), "short page", job);
  EXPECT_EQ(one.Pages, 1);
}

TEST_F(CupsPrint, UsersChoicesReachTheJobAndShapeThePage) {
  // The user's lpoptions: the scheduler does not read them, the job carries them.
  QDir().mkpath(QDir::homePath() + "/.cups");
  QFile options(Lpoptions());
  ASSERT_TRUE(options.open(QIODevice::WriteOnly));
  // "capture" is the destination these defaults apply to, and 4 is IPP's value for landscape.
  options.write("Default capture media=iso_a4_210x297mm orientation-requested=4\n");
  options.close();

  Job job;
  const PrintedDocument doc = Print(NumberedLines(60), "landscape", job);
  ASSERT_TRUE(doc.Read) << doc.Error;
  // A4 turned: wider than tall; 2480 units high less the margins: 47 lines a page.
  EXPECT_NEAR(doc.PageWidth, 841.9, 0.5);
  EXPECT_NEAR(doc.PageHeight, 595.3, 0.5);
  EXPECT_EQ(doc.Pages, 2);
  // (2480 - 150 - 1) / 50 + 1 is 47 in whole numbers, so the 60 lines fall into pages of 47 and
  // 13.
  EXPECT_EQ(doc.Lines, Paginate(NumberedLines(60), (2480 - 150 - 1) / 50 + 1));
  EXPECT_EQ(JobAttribute(job.Id, "orientation-requested"), "landscape");
  EXPECT_EQ(JobAttribute(job.Id, "media"), "iso_a4_210x297mm");
  EXPECT_EQ(JobAttribute(job.Id, "job-name"), "landscape");
}

// pdftotext -layout of each page of `pdf`, and pdfinfo's page size.
struct PageTexts {
  // Split at form feeds. pdftotext ends each page with one, so a document of one page gives two
  // entries, the last of them empty.
  QStringList Pages;
  QString Size;
};

PageTexts ReadPageTexts(const QString& pdf) {
  PageTexts texts;
  QProcess text;
  // The final "-" sends the text to standard output, where it is read back.
  text.start("pdftotext", {"-layout", pdf, "-"});
  text.waitForFinished(20000);
  texts.Pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
  QProcess info;
  info.start("pdfinfo", {pdf});
  info.waitForFinished(20000);
  // The whole line is kept, since it is only compared with another document's. If pdfinfo fails,
  // Size stays empty.
  for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Page size:")) texts.Size = line;
  return texts;
}

// Export's PDF holds the very pages Print Register sends: page for page the
// same text, on the same paper, the user's choice of it included.
TEST_F(CupsPrint, ExportedPdfIsThePrintedRegisterPageForPage) {
  const std::pair<const char*, const char*> kCases[] = {
      {"letter", ""},
      {"a4 landscape", "Default capture media=iso_a4_210x297mm orientation-requested=4\n"},
  };
  for (const auto& [name, choices] : kCases) {
    // Each case starts without options, so the letter case does not depend on its place in the
    // list.
    QFile::remove(Lpoptions());
    if (*choices) {
      QDir().mkpath(QDir::homePath() + "/.cups");
      QFile options(Lpoptions());
      ASSERT_TRUE(options.open(QIODevice::WriteOnly));
      options.write(choices);
    }
    for (const penwick::Register& reg : {FullRegister(), RegisterInEveryScript()}) {
      penwick::PrintRegisterFrom(reg, *owner_);
      // Both registers in both cases print under one title; this relies on FinishedJob taking the
      // newest.
      const Job job = FinishedJob(penwick::kRegisterDocumentTitle);
      ASSERT_EQ(job.State, IPP_JSTATE_COMPLETED) << name;
      // Exported while the options of this case are still in place, so both ways of producing
      // pages see the same choices.
      penwick::Result<std::string> pdf = penwick::RegisterPdf(reg, owner_.get());
      ASSERT_TRUE(pdf.Ok()) << name;
      QTemporaryDir dir;
      QFile file(dir.filePath("export.pdf"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(pdf.Value().data(), static_cast<qint64>(pdf.Value().size()));
      file.close();
      const PageTexts printed = ReadPageTexts(CapturedPdf(job.Id));
      const PageTexts exported = ReadPageTexts(file.fileName());
      // If both files failed to read, their texts and sizes would be equal and the comparisons
      // would pass. This check and the one for an empty size rule that out.
      EXPECT_GT(printed.Pages.size(), 1) << name;
      EXPECT_EQ(exported.Pages, printed.Pages) << name;
      EXPECT_EQ(exported.Size, printed.Size) << name;
      EXPECT_FALSE(printed.Size.isEmpty()) << name;
    }
  }
  EXPECT_TRUE(printtest::ShownTexts().isEmpty())
      << printtest::ShownTexts().join(" | ").toStdString();
}

// Without a scheduler the pages are Letter's, as a printer that names no
// paper gets them.
TEST_F(CupsPrint, ExportedPdfWithoutASchedulerIsOnLetter) {
  const QByteArray server = qgetenv("CUPS_SERVER");
  QTemporaryDir dir;
  qputenv("CUPS_SERVER", (dir.path() + "/no-scheduler.sock").toLocal8Bit());
  // A null server drops the name the library holds, so that it takes CUPS_SERVER from the
  // environment again.
  cupsSetServer(nullptr);
  penwick::Result<std::string> pdf = penwick::RegisterPdf(FullRegister(), owner_.get());
  // Restored before the first ASSERT. A failed ASSERT leaves the test at once, and the tests after
  // it would then look for a scheduler that is not there.
  qputenv("CUPS_SERVER", server);
  cupsSetServer(nullptr);
  ASSERT_TRUE(pdf.Ok());
  QFile file(dir.filePath("export.pdf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(pdf.Value().data(), static_cast<qint64>(pdf.Value().size()));
  file.close();
  const PrintedDocument doc = ReadPrinted(file.fileName());
  ASSERT_TRUE(doc.Read) << doc.Error;
  EXPECT_EQ(doc.PageWidth, 612);
  EXPECT_EQ(doc.PageHeight, 792);
  EXPECT_EQ(doc.Lines, Paginate(penwick::RegisterListing(FullRegister()), kLetterLines));
  EXPECT_TRUE(printtest::ShownTexts().isEmpty())
      << printtest::ShownTexts().join(" | ").toStdString();
}

TEST_F(CupsPrint, DraftModeAndFlushReachTheRunningJob) {
  printer::LinePrinter printer(owner_.get());
  ASSERT_TRUE(printer.Start("draft", owner_.get()));
  // Asked for after Start, so the setting has to reach a job that is already open; the
  // print-quality attribute read below shows that it did.
  EXPECT_TRUE(printer.DraftModeOn());
  printer.WriteLn("in draft");
  EXPECT_TRUE(printer.FlushOutput());
  printer.Finish();
  const Job job = FinishedJob("draft");
  ASSERT_EQ(job.State, IPP_JSTATE_COMPLETED);
  EXPECT_EQ(JobAttribute(job.Id, "print-quality"), "draft");
  const PrintedDocument doc = ReadPrinted(CapturedPdf(job.Id));
  ASSERT_TRUE(doc.Read) << doc.Error;
  EXPECT_EQ(doc.Lines, (std::vector<std::vector<std::string>>{{"in draft"}}));
  EXPECT_TRUE(printtest::ShownTexts().isEmpty())
      << printtest::ShownTexts().join(" | ").toStdString();
}

// A scheduler of this test's own, stopped while a job prints on it.
TEST_F(CupsPrint, SchedulerGoneWhilePrintingIsReportedOnce) {
  QTemporaryDir dir(QDir::tempPath() + "/penwick-gone-XXXXXX");
  // QTemporaryDir gives access to its owner alone; a process running as another user could not
  // enter the folder.
  QFile::setPermissions(
      dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
  const QString script = QStringLiteral(PENWICK_SOURCE_DIR "/scripts/print-scheduler.sh");
  const QString scheduler = dir.path() + "/scheduler";
  ASSERT_EQ(QProcess::execute(script, {"start", scheduler}), 0);
  const std::string socket = (scheduler + "/cups.sock").toStdString();
  cupsSetServer(socket.c_str());

  printer::LinePrinter printer(owner_.get());
  const bool started = printer.Start("gone", owner_.get());
  // Stopped after Start has succeeded and before a line is written, so the failure falls in the
  // middle of the job.
  QProcess::execute(script, {"stop", scheduler});
  if (started) {
    // 189 lines fill three pages, giving the failure several chances to come up, yet a single
    // message is expected.
    for (const std::string& line : NumberedLines(3 * kLetterLines)) printer.WriteLn(line);
    printer.Finish();
  }
  // Undone before the assertions, which may leave the test early.
  cupsSetServer(nullptr);
  ASSERT_TRUE(started);
  EXPECT_EQ(printtest::ShownTexts(), QStringList{"An unidentified printer error has occured"});
  EXPECT_TRUE(owner_->Widget()->isEnabled());
  EXPECT_EQ(printer::ActiveAbortDialog, nullptr);
}

TEST_F(CupsPrint, DeviceNamesTheDestinationAndOurDriver) {
  printer::LinePrinter printer(owner_.get());
  // No job is started: GetDevice alone must fill in the three names read below.
  ASSERT_TRUE(printer.GetDevice());
  EXPECT_EQ(printer.GetDeviceName(), "capture");
  EXPECT_EQ(printer.GetDriverName(), "CUPS");
  EXPECT_EQ(printer.GetPortName(), "penwick-capture:/capture");
}

TEST(PrinterFont, EightyFourColumnsFitA4AndLetterAtFiftyUnitsALine) {
  const printer::PrinterDestination letter = [] {
    printer::PrinterDestination d;
    printer::SetLetterPage(d);
    return d;
  }();
  printer::CupsPrinterContext context(letter);
  const printer::TextMetric metrics = context.GetTextMetrics();
  EXPECT_EQ(metrics.TmHeight + metrics.TmExternalLeading, 50);
  EXPECT_EQ(context.HorzRes(), 2400);
  EXPECT_EQ(context.VertRes(), 3150);
  // A4 at quarter-inch margins is the narrower: 2480 - 150 units.
  EXPECT_LE(context.GetTextExtent(std::string(84, 'M')), 2480 - 150);
  // Equal widths for M and i show a fixed-pitch font, on which all the column arithmetic in these
  // tests rests.
  EXPECT_EQ(context.GetTextExtent("MMMM"), context.GetTextExtent("iiii"));
}

TEST(SpoolResults, SchedulerStatusesMapToSpoolerResults) {
  // The HTTP status counts even when the IPP status is OK: a request refused as too large is
  // reported as a full disk. The next case reaches the same result from the IPP side.
  EXPECT_EQ(printer::SpoolResultFor(IPP_STATUS_OK, HTTP_STATUS_REQUEST_TOO_LARGE),
            printer::kSpOutOfDisk);
  EXPECT_EQ(printer::SpoolResultFor(IPP_STATUS_ERROR_REQUEST_ENTITY, HTTP_STATUS_OK),
            printer::kSpOutOfDisk);
  EXPECT_EQ(printer::SpoolResultFor(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, HTTP_STATUS_OK),
            printer::kSpError);
  EXPECT_EQ(printer::SpoolResultFor(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, HTTP_STATUS_ERROR),
            printer::kSpError);
}

}  // namespace
