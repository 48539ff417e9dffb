#include "CupsPrinterContext.h"

#include <cups/cups.h>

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

#include "KeptJobs.h"
#include "SchedulerWait.h"
#include "TextColumns.h"
#include "framework/Fonts.h"
#include "framework/ProgramInfo.h"

namespace printer {
namespace {

constexpr qint64 kChunk = qint64{32} * 1024;

QString monoFamily() {
  static const QString family = fw::LoadFontFamily("DejaVuSansMono.ttf", "DejaVu Sans Mono");
  return family;
}

}  // namespace

QFont PrinterFont() {
  // 42 units is 10 points at 300 units per inch: 25.3 units a column, so 84
  // columns take 7.1 inches, inside A4's 7.77 printable inches at
  // quarter-inch margins; the line (ascent and descent) stays below 50. A
  // glyph it lacks comes from a font the system has for it (fontconfig).
  QFont font(monoFamily());
  font.setPixelSize(42);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setFixedPitch(true);
  // Set, not left to the application's font, which turns the fallback off
  // for the screen.
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

int SpoolResultFor(int ippStatus, int httpStatus) {
  if (httpStatus == HTTP_STATUS_REQUEST_TOO_LARGE || ippStatus == IPP_STATUS_ERROR_REQUEST_ENTITY)
    return SpOutOfDisk;
  if (ippStatus == IPP_STATUS_ERROR_CUPS_ACCOUNT_LIMIT_REACHED) return SpOutOfDisk;
  return SpError;
}

CupsPrinterContext::CupsPrinterContext(PrinterDestination destination)
    : destination_(std::move(destination)), font_(PrinterFont()) {
  const QFontMetricsF fm(font_);
  metrics_.tmAscent = static_cast<int>(std::ceil(fm.ascent()));
  metrics_.tmDescent = static_cast<int>(std::ceil(fm.descent()));
  metrics_.tmHeight = metrics_.tmAscent + metrics_.tmDescent;
  metrics_.tmExternalLeading = std::max(0, kPrinterLinePitch - metrics_.tmHeight);
  advance_ = fm.horizontalAdvance('M');
  metrics_.tmAveCharWidth = static_cast<int>(std::lround(advance_));
}

CupsPrinterContext::~CupsPrinterContext() {
  EndPainting();
  GiveUpJob();
}

void CupsPrinterContext::GiveUpJob() {
  if (ended_ || jobGivenUp_) return;
  // A Create-Job that was not answered made no job: the scheduler drops
  // the request of a connection closed before it was read.
  if (jobId_ > 0) {
    jobGivenUp_ = true;
    CancelLater(jobId_, title_);
  }
}

int CupsPrinterContext::FailedRequest(int otherwise) {
  switch (link_ ? link_->FailedRequest() : SchedulerFault::Unreachable) {
    case SchedulerFault::NoAnswer:
      return SpNoAnswer;
    case SchedulerFault::GivenUp:
      return SpAppAbort;
    default:
      return otherwise;
  }
}

int CupsPrinterContext::GetTextExtent(std::string_view text) const {
  return static_cast<int>(std::lround(advance_ * TextColumns(text)));
}

bool CupsPrinterContext::TextOut(int x, int y, std::string_view text) {
  if (!painter_ || gone_) return false;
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

namespace {

// Emoji: their fonts are in colour.
bool isPicture(const QString& text) {
  const char32_t c = text.isEmpty() ? 0 : text.toUcs4().front();
  return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF);
}

bool printableAscii(const TextCell& cell) {
  return cell.Text.size() == 1 && !cell.Blank && cell.Text[0] >= 0x20 && cell.Text[0] < 0x7F;
}

// The cells of an isolated field in the order they are seen, left to right,
// as the field's own direction lays them out (the text's first strong
// character sets it, as the isolate says).
std::vector<TextCell> visualOrder(std::vector<TextCell> cells, const QString& text,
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

void CupsPrinterContext::DrawRun(double x, int y, const TextRun& run) {
  std::vector<TextCell> cells = TextCells(run.Text);
  if (run.Isolated) cells = visualOrder(std::move(cells), QString::fromUtf8(run.Text), font_);
  const double baseline = y + metrics_.tmAscent;
  std::string plain;  // printable ASCII, drawn in one piece
  double plainAt = x;
  const auto flush = [&] {
    if (!plain.empty()) painter_->drawText(QPointF(plainAt, baseline), QString::fromLatin1(plain));
    plain.clear();
  };
  for (const TextCell& cell : cells) {
    if (printableAscii(cell)) {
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
void CupsPrinterContext::DrawCell(double x, double baseline, const TextCell& cell) {
  const QString text = QString::fromUtf8(cell.Text);
  const double room = advance_ * cell.Columns;
  const double width = QFontMetricsF(font_).horizontalAdvance(text);
  const double scale = width > room && width > 0 ? room / width : 1;
  const double left = x + (room - width * scale) / 2;
  if (isPicture(text)) {
    // The PDF writer cannot embed a colour font: the picture goes in as an
    // image, one pixel a device unit.
    const int high = metrics_.tmHeight;
    QImage image(static_cast<int>(std::ceil(room)), high, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter picture(&image);
    picture.setFont(font_);
    picture.translate(left - x, metrics_.tmAscent);
    picture.scale(scale, scale);
    picture.drawText(QPointF(0, 0), text);
    picture.end();
    painter_->drawImage(QPointF(x, baseline - metrics_.tmAscent), image);
    return;
  }
  painter_->save();
  painter_->translate(left, baseline);
  painter_->scale(scale, 1);
  painter_->drawText(QPointF(0, 0), text);
  painter_->restore();
}

int CupsPrinterContext::DoEscape(Escape escape, const EscapeInput& input) {
  try {
    switch (escape) {
      case Escape::StartDoc:
        return StartDoc(input.Text);
      case Escape::NewFrame:
        return NewFrame();
      case Escape::EndDoc:
        return EndDoc();
      case Escape::AbortDoc:
        return AbortDoc();
      case Escape::SetAbortProc:
        abort_ = input.Procedure;
        return 1;
      case Escape::DraftMode:
        return DraftMode(input.Flag);
      case Escape::FlushOutput:
        if (gone_) return SpJobGone;
        if (link_ && link_->Http())
          link_->Request("flush the document", [](http_t* http) { return httpFlushWrite(http); });
        return 1;
    }
  } catch (const std::bad_alloc&) {
    return Failed(SpOutOfMemory);
  }
  return SpError;
}

int CupsPrinterContext::Failed(int result) {
  gone_ = true;
  EndPainting();
  GiveUpJob();
  return result;
}

void CupsPrinterContext::EndPainting() {
  if (painter_ && painter_->isActive()) painter_->end();
}

// Create-Job on the link, as cupsCreateJob makes it (which would ask for the
// destination again on connections of its own, without our deadline).
int CupsPrinterContext::CreateJob(http_t* http, int count, cups_option_t* options) {
  ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
  const std::string uri = PrinterUri(destination_.Name);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title_.c_str());
  cupsEncodeOptions2(request, count, options, IPP_TAG_OPERATION);
  cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
  ipp_t* response = cupsDoRequest(http, request, ("/printers/" + destination_.Name).c_str());
  ipp_attribute_t* id = response ? ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
  const int job = id && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ? ippGetInteger(id, 0) : 0;
  ippDelete(response);
  return job;
}

int CupsPrinterContext::StartDoc(std::string_view title) {
  if (jobId_ > 0 || gone_) return SpJobGone;
  title_ = std::string(title);
  // While the scheduler is waited for, the abort procedure keeps the window
  // alive and the Cancel button working.
  link_ =
      std::make_unique<SchedulerLink>([this] { return abort_ ? abort_() : RepaintWhileWaiting(); });
  if (!link_->Open()) return Failed(FailedRequest(SpError));

  // As lp does: the destination's defaults and the user's lpoptions go with
  // the job, since the scheduler does not read the user's choices itself.
  cups_option_t* options = nullptr;
  int count = 0;
  for (const auto& [name, value] : destination_.Options)
    count = cupsAddOption(name.c_str(), value.c_str(), count, &options);
  if (draft_) count = cupsAddOption("print-quality", "3", count, &options);
  jobId_ =
      link_->Request("Create-Job", [&](http_t* http) { return CreateJob(http, count, options); });
  cupsFreeOptions(count, options);
  if (jobId_ <= 0)
    return Failed(FailedRequest(SpoolResultFor(link_->LastError(), HTTP_STATUS_NONE)));
  // Noted until it is whole, so that a later run cancels it if this one cannot.
  JobMade(jobId_, title_);

  pdf_.setData(QByteArray());
  pdf_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&pdf_);
  writer_->setResolution(kPrinterUnitsPerInch);
  writer_->setTitle(QString::fromStdString(title_));
  writer_->setCreator(QString::fromStdString(fw::Program().DisplayName));
  const QSizeF points(destination_.PageWidth * 72.0 / kPrinterUnitsPerInch,
                      destination_.PageHeight * 72.0 / kPrinterUnitsPerInch);
  writer_->setPageLayout(
      QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(writer_.get())) return Failed(SpOutOfMemory);
  painter_->setFont(font_);
  painter_->setPen(Qt::black);
  painter_->translate(destination_.Left, destination_.Top);
  // What falls outside the printable area is cut off, as a device does.
  painter_->setClipRect(QRect(0, 0, HorzRes(), VertRes()));
  return 1;
}

int CupsPrinterContext::ServerVerdict() {
  ipp_t* request = JobRequest(IPP_OP_GET_JOB_ATTRIBUTES, jobId_, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "job-state");
  ipp_t* response = link_->Request(
      "Get-Job-Attributes", [request](http_t* http) { return cupsDoRequest(http, request, "/"); });
  if (!response) return FailedRequest(SpError);
  int verdict = 0;
  if (link_->LastError() > IPP_STATUS_OK_EVENTS_COMPLETE) verdict = SpError;
  if (ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) {
    const int value = ippGetInteger(state, 0);
    if (value == IPP_JSTATE_CANCELED || value == IPP_JSTATE_ABORTED) verdict = SpUserAbort;
  }
  ippDelete(response);
  return verdict;
}

int CupsPrinterContext::NewFrame() {
  if (gone_) return SpJobGone;
  if (!painter_) return SpError;
  // The page ends here; the next text or page break starts the next one, so
  // that no page follows the last.
  if (pageEnded_) writer_->newPage();
  pageEnded_ = true;
  if (abort_ && !abort_()) return Failed(SpAppAbort);
  if (const int verdict = ServerVerdict(); verdict < 0) return Failed(verdict);
  return 1;
}

int CupsPrinterContext::EndDoc() {
  if (gone_) return SpJobGone;
  if (!painter_) return SpError;
  painter_->end();
  pdf_.close();
  const QByteArray& data = pdf_.data();
  const char* name = destination_.Name.c_str();
  http_status_t status = link_->Request("Send-Document", [&](http_t* http) {
    return cupsStartDocument(http, name, jobId_, title_.c_str(), CUPS_FORMAT_PDF, 1);
  });
  for (qint64 at = 0; status == HTTP_STATUS_CONTINUE && at < data.size(); at += kChunk) {
    const auto length = static_cast<size_t>(std::min(kChunk, data.size() - at));
    status = link_->Request("document data", [&](http_t* http) {
      return cupsWriteRequestData(http, data.constData() + at, length);
    });
    if (status == HTTP_STATUS_CONTINUE && abort_ && !abort_()) return Failed(SpAppAbort);
  }
  if (status != HTTP_STATUS_CONTINUE) {
    // An answer before the whole document came: what it says is read whole,
    // under its own deadline (libcups has read no more than its status).
    if (status == HTTP_STATUS_OK)
      ippDelete(link_->Request("the answer to Send-Document", [this](http_t* http) {
        return cupsGetResponse(http, ("/printers/" + destination_.Name).c_str());
      }));
    const int result = FailedRequest(SpoolResultFor(link_->LastError(), status));
    if (result == SpNoAnswer || result == SpAppAbort) return Failed(result);
    return Failed(ServerVerdict() == SpUserAbort ? SpUserAbort : result);
  }
  const ipp_status_t finished = link_->Request(
      "finish the document", [name](http_t* http) { return cupsFinishDocument(http, name); });
  if (finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
    // Read before the job's state is asked for, which makes a new request.
    const int result = FailedRequest(SpoolResultFor(finished, httpGetStatus(link_->Http())));
    if (result == SpNoAnswer || result == SpAppAbort) return Failed(result);
    return Failed(ServerVerdict() == SpUserAbort ? SpUserAbort : result);
  }
  ended_ = true;
  JobWhole(jobId_);
  return 1;
}

int CupsPrinterContext::AbortDoc() {
  Failed(0);
  return 1;
}

int CupsPrinterContext::DraftMode(bool on) {
  if (gone_) return SpJobGone;
  draft_ = on;
  if (jobId_ <= 0) return 1;
  // A job already made takes the choice from here on.
  ipp_t* request = JobRequest(IPP_OP_SET_JOB_ATTRIBUTES, jobId_, cupsUser());
  ippAddInteger(request, IPP_TAG_JOB, IPP_TAG_ENUM, "print-quality",
                on ? IPP_QUALITY_DRAFT : IPP_QUALITY_NORMAL);
  ipp_t* response = link_->Request(
      "Set-Job-Attributes", [request](http_t* http) { return cupsDoRequest(http, request, "/"); });
  if (!response) {
    const int result = FailedRequest(SpError);
    return result == SpError ? result : Failed(result);
  }
  ippDelete(response);
  return link_->LastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ? 1 : SpError;
}

}  // namespace printer
