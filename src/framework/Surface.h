#pragma once
// The client area of a window that its owner draws on: a kept image, so that
// what was drawn outside a paint shows at once and survives every repaint, and
// a record of the last text drawn at each position (read through
// seams::TextAt, TestSeams.h, by tests and tools that read the screen as a
// user would).

#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "AccessibleTable.h"
#include "TestSeams.h"

namespace fw {

class DeviceContext;
class TableAccess;

struct DrawnText {
  QString Text;
  QColor Color;
};

class Surface : public QWidget {
 public:
  // `paint` draws the whole client area; it runs when the surface is first
  // shown and after Invalidate.
  Surface(QWidget* parent, std::function<void(DeviceContext&)> paint);
  ~Surface() override;

  // Drawing outside a paint (the classic GetDC): shows at once.
  DeviceContext Context();
  // Erases the surface and has `paint` draw it again before the next show.
  void Invalidate();

  const QImage& Image() const { return image_; }
  // The table drawn here as assistive technologies see it (AttachTable), if any.
  const TableAccess* Table() const { return table_.get(); }
  // Told when the surface takes the keyboard focus (true) and loses it.
  void SetFocusChanged(std::function<void(bool)> changed) { focusChanged_ = std::move(changed); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  // With a table attached, its current cell (AccessibleTable.h) takes the
  // screen reader's focus.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // With a table attached, the tool tip of the cell under the pointer.
  bool event(QEvent* event) override;

 private:
  friend class DeviceContext;
  friend const DrawnText* seams::TextAt(const Surface& surface, int x, int y);
  friend void AttachTable(Surface& surface, TableShape shape);
  friend void SetTableCells(Surface& surface, const TableCells& rows, int firstShown,
                            TablePlace current);
  friend void ShowTableRows(Surface& surface, int firstShown, TablePlace current);
  friend void FocusTableRow(Surface& surface, int row);
  // `area` is what the drawing covered: only that part of the window is shown again.
  void RecordText(int x, int y, const QString& text, const QColor& color, const QRect& area);
  void Changed(const QRect& area);
  // The width of `text` in the system font; the same texts come back on every
  // redraw, so their widths are kept rather than measured again.
  int Advance(const QString& text);
  static bool AllBlanks(const QString& text);
  void EnsurePainted();
  // Contexts share one painter, so that a paint may obtain a second context.
  QPainter& AcquirePainter();
  void ReleasePainter();

  std::function<void(DeviceContext&)> paint_;
  QImage image_;
  bool painted_ = false;
  QPainter painter_;
  QFontMetrics metrics_;  // of the system font, which every context draws in
  int painterUsers_ = 0;
  std::map<std::pair<int, int>, DrawnText> texts_;
  std::unique_ptr<TableAccess> table_;
  QHash<QString, int> advances_;
  std::function<void(bool)> focusChanged_;
};

}  // namespace fw
