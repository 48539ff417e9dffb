#include "PdfPages.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <new>

#include "CupsDestination.h"
#include "framework/Fonts.h"
#include "framework/ProgramInfo.h"

namespace printer {
namespace {

QString MonoFamily() {
  static const QString kFamily = fw::LoadFontFamily("DejaVuSansMono.ttf", "DejaVu Sans Mono");
  return kFamily;
}

}  // namespace

QFont PrinterFont() {
  // 42 units is 10 points at 300 units per inch: 25.3 units a column, so 84
  // columns take 7.1 inches, inside A4's 7.77 printable inches at
  // quarter-inch margins; the line (ascent and descent) stays below 50. A
  // glyph it lacks comes from a font the system has for it (fontconfig).
  QFont font(MonoFamily());
  font.setPixelSize(42);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setFixedPitch(true);
  // Set, not left to the application's font, which turns the fallback off
  // for the screen.
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

const QFont& EmojiFont() {
  static const QFont kFont = [] {
    QFont emoji(PrinterFont());
    emoji.setFamilies({QStringLiteral("Noto Color Emoji")});
    // A cluster is shaped whole in the one font: merged with others, a
    // keycap's digit would come from one font and its frame from another.
    emoji.setStyleStrategy(QFont::NoFontMerging);
    return emoji;
  }();
  return kFont;
}

PdfPages::PdfPages() : font_(PrinterFont()) {
  const QFontMetricsF fm(font_);
  metrics_.TmAscent = static_cast<int>(std::ceil(fm.ascent()));
  metrics_.TmDescent = static_cast<int>(std::ceil(fm.descent()));
  metrics_.TmHeight = metrics_.TmAscent + metrics_.TmDescent;
  metrics_.TmExternalLeading = std::max(0, kPrinterLinePitch - metrics_.TmHeight);
  advance_ = fm.horizontalAdvance('M');
  metrics_.TmAveCharWidth = static_cast<int>(std::lround(advance_));
}

PdfPages::~PdfPages() {
  Abandon();
}

int PdfPages::TextExtent(std::string_view text) const {
  return static_cast<int>(std::lround(advance_ * TextColumns(text)));
}

bool PdfPages::Begin(const std::string& title, const PrinterDestination& destination) {
  pdf_.setData(QByteArray());
  pdf_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&pdf_);
  writer_->setResolution(kPrinterUnitsPerInch);
  writer_->setTitle(QString::fromStdString(title));
  writer_->setCreator(QString::fromStdString(fw::Program().DisplayName));
  const QSizeF points(destination.PageWidth * 72.0 / kPrinterUnitsPerInch,
                      destination.PageHeight * 72.0 / kPrinterUnitsPerInch);
  writer_->setPageLayout(
      QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(writer_.get())) {
    painter_.reset();
    return false;
  }
  painter_->setFont(font_);
  painter_->setPen(Qt::black);
  painter_->translate(destination.Left, destination.Top);
  // What falls outside the printable area is cut off, as a device does.
  painter_->setClipRect(QRect(0, 0, destination.PrintableWidth(), destination.PrintableHeight()));
  return true;
}

bool PdfPages::TextOut(int x, int y, std::string_view text) {
  if (!painter_ || !painter_->isActive()) return false;
  try {
    if (pageEnded_) {
      writer_->newPage();
      pageEnded_ = false;
    }
    for (const TextRun& run : LineRuns(text)) DrawRun(x + advance_ * run.Column, y, run);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void PdfPages::EndPage() {
  if (pageEnded_) writer_->newPage();
  pageEnded_ = true;
}

QByteArray PdfPages::Finish() {
  if (painter_ && painter_->isActive()) painter_->end();
  pdf_.close();
  return pdf_.data();
}

void PdfPages::Abandon() {
  if (painter_ && painter_->isActive()) painter_->end();
}

namespace {

bool PrintableAscii(const TextCell& cell) {
  return cell.Text.size() == 1 && !cell.Blank && cell.Text[0] >= 0x20 && cell.Text[0] < 0x7F;
}

// The cells of an isolated field in the order they are seen, left to right,
// as the field's own direction lays them out (the text's first strong
// character sets it, as the isolate says).
std::vector<TextCell> VisualOrder(std::vector<TextCell> cells, const QString& text,
                                  const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return cells;
  // Where each cell's glyphs stand in the field's own layout; a cell with no
  // glyph of its own lies between its cursor positions.
  std::vector<std::pair<double, std::size_t>> centres;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int begin = static_cast<int>(cells[i].Begin);
    const int length = static_cast<int>(cells[i].End - cells[i].Begin);
    double left = 0;
    bool placed = false;
    for (const QGlyphRun& run : layout.glyphRuns(begin, length))
      for (const QPointF& at : run.positions()) {
        left = placed ? std::min(left, at.x()) : at.x();
        placed = true;
      }
    if (!placed) {
      int from = begin;
      left = line.cursorToX(&from, QTextLine::Leading);
    }
    centres.emplace_back(left, i);
  }
  std::stable_sort(centres.begin(), centres.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TextCell> ordered;
  ordered.reserve(cells.size());
  for (const auto& [centre, i] : centres) ordered.push_back(std::move(cells[i]));
  return ordered;
}

}  // namespace

void PdfPages::DrawRun(double x, int y, const TextRun& run) {
  std::vector<TextCell> cells = TextCells(run.Text);
  if (run.Isolated) cells = VisualOrder(std::move(cells), QString::fromUtf8(run.Text), font_);
  const double baseline = y + metrics_.TmAscent;
  std::string plain;  // printable ASCII, drawn in one piece
  double plainAt = x;
  const auto flush = [&] {
    if (!plain.empty()) painter_->drawText(QPointF(plainAt, baseline), QString::fromLatin1(plain));
    plain.clear();
  };
  for (const TextCell& cell : cells) {
    if (PrintableAscii(cell)) {
      if (plain.empty()) plainAt = x;
      plain += cell.Text;
    } else {
      flush();
      if (!cell.Blank && cell.Columns > 0) DrawCell(x, baseline, cell);
    }
    x += advance_ * cell.Columns;
  }
  flush();
}

// One character in its cell: a glyph the printer font lacks comes from a font
// the system has for it, centred in the cell's one or two columns and made
// narrower when it is wider than they are.
void PdfPages::DrawCell(double x, double baseline, const TextCell& cell) {
  const QString text = QString::fromUtf8(cell.Text);
  const double room = advance_ * cell.Columns;
  // An emoji in the colour emoji font first, which shapes a whole cluster
  // (a family, a flag, a skin tone) into one picture; the printer font would
  // draw some of them as outlines and the rest piece by piece.
  const QFont& font = cell.Emoji ? EmojiFont() : font_;
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  const double scale = width > room && width > 0 ? room / width : 1;
  const double left = x + (room - width * scale) / 2;
  if (cell.Emoji) {
    // The PDF writer cannot embed a colour font: the picture goes in as an
    // image, one pixel a device unit.
    const int high = metrics_.TmHeight;
    QImage image(static_cast<int>(std::ceil(room)), high, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter picture(&image);
    picture.setFont(font);
    picture.translate(left - x, metrics_.TmAscent);
    picture.scale(scale, scale);
    picture.drawText(QPointF(0, 0), text);
    picture.end();
    painter_->drawImage(QPointF(x, baseline - metrics_.TmAscent), image);
    return;
  }
  painter_->save();
  painter_->translate(left, baseline);
  painter_->scale(scale, 1);
  painter_->drawText(QPointF(0, 0), text);
  painter_->restore();
}

}  // namespace printer
