/*
 * Runs the poppler command-line tools on a PDF and turns their output into text lines, font names
 * or an image. ReadPrinted takes the page count and size from pdfinfo, then cuts the pdftotext
 * output into pages and has ReadPage place the words on a character grid. Paginate lays out
 * expected lines in the same shape, so the two results can be compared directly. Both share the
 * helper that drops trailing blank lines, which keeps their idea of a page's end the same.
 */
#include "PrintedDocument.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "printerlayer/CupsDestination.h"
#include "printerlayer/CupsPrinterContext.h"
#include "printerlayer/TextColumns.h"

namespace printtest {
namespace {

// A program that cannot start, runs past 20 seconds, crashes or exits nonzero counts as failed;
// `out` is then left as it was and `error` carries the program's stderr.
bool Run(const QString& program, const QStringList& args, QByteArray& out, std::string& error) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    error = program.toStdString() + " failed: " + process.readAllStandardError().toStdString();
    return false;
  }
  out = process.readAllStandardOutput();
  return true;
}

std::string Trimmed(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// Only truly empty strings count as blank here, so Paginate trims its lines first: a line of " "
// would otherwise keep the page from ending.
void DropTrailingBlankLines(std::vector<std::string>& page) {
  while (!page.empty() && page.back().empty()) page.pop_back();
}

// Where the printer font puts its columns and lines on the page, in points.
struct Grid {
  double Left, Top;
  double Column, Pitch;
};

// One page's words (pdftotext -bbox), each at its line and column; false,
// with `error`, when a word falls outside the printable area or on another.
bool ReadPage(const QString& boxes, const Grid& grid, std::vector<std::string>& page,
              std::vector<std::vector<PrintedDocument::Word>>& placed, std::string& error) {
  static const QRegularExpression kWord(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
  struct Placed {
    long Line;
    long At;
    std::string Text;
  };
  std::vector<Placed> words;
  for (const auto& m : kWord.globalMatch(boxes)) {
    const auto at =
        static_cast<long>(std::lround((m.captured(1).toDouble() - grid.Left) / grid.Column));
    const auto line =
        static_cast<long>(std::lround((m.captured(2).toDouble() - grid.Top) / grid.Pitch));
    QString shown = m.captured(3);
    shown.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
    if (at < 0 || line < 0) {
      error = "a word outside the printable area: " + shown.toStdString();
      return false;
    }
    words.push_back({line, at, shown.toStdString()});
  }
  // pdftotext gives the words in drawing order, not always left to right.
  std::sort(words.begin(), words.end(), [](const Placed& a, const Placed& b) {
    return a.Line != b.Line ? a.Line < b.Line : a.At < b.At;
  });
  // The sort above lets one pass build each line from left to right. With "ab" at column 0 and the
  // next word at column 3, ends is 2 and one blank is added between them.
  std::vector<long> ends;  // each line's columns so far
  for (const Placed& w : words) {
    const auto line = static_cast<std::size_t>(w.Line);
    // The three vectors grow together so that one index serves them all; lines skipped over stay
    // empty.
    if (page.size() <= line) {
      page.resize(line + 1);
      placed.resize(line + 1);
      ends.resize(line + 1, 0);
    }
    // A word may start right where the last one ended, but not before it, since the blank count
    // below would turn negative.
    if (ends[line] > w.At) {
      error = "words overlap on line " + std::to_string(w.Line + 1) + ": " + w.Text;
      return false;
    }
    page[line].append(static_cast<std::size_t>(w.At - ends[line]), ' ');
    page[line] += w.Text;
    // Counted in columns, not bytes, because a wide character fills two columns and takes several
    // bytes in UTF-8.
    ends[line] = w.At + printer::TextColumns(w.Text);
    placed[line].push_back({w.At, w.Text});
  }
  DropTrailingBlankLines(page);
  return true;
}

}  // namespace

QStringList EmbeddedFonts(const QString& pdf) {
  QByteArray out;
  std::string error;
  if (!Run("pdffonts", {pdf}, out, error)) return {};
  QStringList fonts;
  // Two lines of headings, then one font a line, its name first.
  const QList<QByteArray> lines = out.split('\n');
  for (qsizetype i = 2; i < lines.size(); ++i) {
    // Splitting an empty line still gives one empty piece, so front() is valid and the name check
    // drops the line.
    const QByteArray name = lines[i].trimmed().split(' ').front();
    if (!name.isEmpty()) fonts << QString::fromUtf8(name);
  }
  return fonts;
}

QImage PageImage(const QString& pdf, int page, int dpi) {
  QByteArray out;
  std::string error;
  const QString number = QString::number(page);
  if (!Run("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", number, "-l", number, pdf}, out,
           error))
    return {};
  return QImage::fromData(out, "PNG");
}

PrintedDocument ReadPrinted(const QString& pdf, double left, double top) {
  PrintedDocument doc;
  QByteArray info;
  if (!Run("pdfinfo", {pdf}, info, doc.Error)) return doc;
  const QString infoText = QString::fromUtf8(info);
  const auto pages = QRegularExpression(R"(Pages:\s+(\d+))").match(infoText);
  const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(infoText);
  if (!pages.hasMatch()) {
    doc.Error = "pdfinfo gives no page count";
    return doc;
  }
  doc.Pages = pages.captured(1).toInt();
  doc.PageWidth = size.captured(1).toDouble();
  doc.PageHeight = size.captured(2).toDouble();

  QByteArray boxes;
  if (!Run("pdftotext", {"-bbox", pdf, "-"}, boxes, doc.Error)) return doc;
  const double unitsToPoints = 72.0 / printer::kPrinterUnitsPerInch;
  const Grid grid{left, top,
                  QFontMetricsF(printer::PrinterFont()).horizontalAdvance('M') * unitsToPoints,
                  printer::kPrinterLinePitch * unitsToPoints};
  // The piece before the first "<page " is the document's head, so reading starts at 1. A page
  // without words still adds an empty entry, which keeps index and page number in step.
  const QStringList pageTexts = QString::fromUtf8(boxes).split("<page ");
  for (qsizetype p = 1; p < pageTexts.size(); ++p) {
    std::vector<std::string> page;
    std::vector<std::vector<PrintedDocument::Word>> words;
    if (!ReadPage(pageTexts[p], grid, page, words, doc.Error)) return doc;
    doc.Lines.push_back(std::move(page));
    doc.Words.push_back(std::move(words));
  }
  // Set only once all pages are read; on an earlier return Error tells why, and pages already read
  // stay in the result.
  doc.Read = true;
  return doc;
}

std::vector<std::vector<std::string>> Paginate(const std::vector<std::string>& lines, int perPage) {
  std::vector<std::vector<std::string>> pages;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Index 0 opens the first page, so back() is valid below. Five lines at two a page open pages
    // at 0, 2 and 4; perPage must not be zero, as it divides.
    if (i % static_cast<std::size_t>(perPage) == 0) pages.emplace_back();
    pages.back().push_back(Trimmed(lines[i]));
  }
  for (auto& page : pages) DropTrailingBlankLines(page);
  return pages;
}

}  // namespace printtest
