#pragma once
// Reads a printed PDF back as text lines: pdfinfo gives the page count,
// pdftotext -bbox every word's box. In the fixed-pitch printer font a word's
// left edge gives its column and its top its line, so each line is rebuilt
// with its words at their columns (trailing blanks dropped).

#include <QImage>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace printtest {

struct PrintedDocument {
  bool Read = false;
  std::string Error;
  int Pages = 0;
  double PageWidth = 0;   // points
  double PageHeight = 0;  // points
  // Lines of each page from the top of its printable area; blank lines are
  // empty, and a page ends at its last line with text.
  std::vector<std::vector<std::string>> Lines;
  // Each line's words at their columns, in column order.
  struct Word {
    long Column;
    std::string Text;
  };
  std::vector<std::vector<std::vector<Word>>> Words;
};

// `left` and `top` are the printable area's corner in points; columns are
// the printer font's advance apart and lines 50 device units (12 points).
PrintedDocument ReadPrinted(const QString& pdf, double left = 18, double top = 18);

// The fonts the PDF embeds, by name (pdffonts), to see which fonts drew it.
QStringList EmbeddedFonts(const QString& pdf);

// Page `page` (from 1) drawn at `dpi` (pdftoppm); a null image when it fails.
QImage PageImage(const QString& pdf, int page, int dpi);

// The document's lines laid out on pages of `perPage` lines, each without its
// trailing blanks and each page without its trailing blank lines: what
// ReadPrinted gives for it.
std::vector<std::vector<std::string>> Paginate(const std::vector<std::string>& lines, int perPage);

}  // namespace printtest
