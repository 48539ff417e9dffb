#pragma once
// The pages of a print job, drawn by QPainter on a QPdfWriter in memory, in
// one fixed-pitch font sized so that 84 columns fit the printable width of A4
// and Letter and lines are 50 units apart. Text is drawn cell by cell at its
// columns, left to right (TextColumns.h): an isolated field in its own
// direction within its columns; a glyph the font lacks from a font the
// system has for it, fitted to its cell. The pages are the same wherever
// they go: to the scheduler (CupsPrinterContext) or to a file
// (PdfFileContext).

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <memory>
#include <string>
#include <string_view>

#include "PrinterContext.h"
#include "TextColumns.h"

class QPainter;
class QPdfWriter;

namespace printer {

struct PrinterDestination;

// The one printer font, and the line pitch it is laid out on.
QFont PrinterFont();
// What emoji clusters are drawn in: the colour emoji font, else the printer font.
const QFont& EmojiFont();
inline constexpr int kPrinterLinePitch = 50;

class PdfPages {
 public:
  PdfPages();
  ~PdfPages();
  PdfPages(const PdfPages&) = delete;
  PdfPages& operator=(const PdfPages&) = delete;

  const TextMetric& Metrics() const { return metrics_; }
  int TextExtent(std::string_view text) const;
  // Starts the document on the destination's page, its printable area the
  // drawing's origin and clip; false when no painter could be had.
  [[nodiscard]] bool Begin(const std::string& title, const PrinterDestination& destination);
  bool Begun() const { return painter_ != nullptr; }
  // Draws `text` with its top-left corner at (x, y) of the printable area on
  // the current page; false before Begin or when memory runs out.
  [[nodiscard]] bool TextOut(int x, int y, std::string_view text);
  // The page ends here; the next text or page break starts the next one, so
  // that no page follows the last.
  void EndPage();
  // The whole document.
  QByteArray Finish();
  // Stops drawing; nothing more is kept.
  void Abandon();

 private:
  void DrawRun(double x, int y, const TextRun& run);
  void DrawCell(double x, double baseline, const TextCell& cell);

  QFont font_;
  TextMetric metrics_;
  double advance_ = 0;
  QBuffer pdf_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  bool pageEnded_ = false;
};

}  // namespace printer
