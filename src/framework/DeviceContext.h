#pragma once
// Drawing on a window's surface at pixel positions: text on an opaque
// background in the system font, a text colour, and lines with a current
// position. Nothing is measured or clipped for the caller.

#include <QColor>
#include <QPoint>
#include <QString>
#include <string_view>

class QPainter;

namespace fw {

class Surface;

class DeviceContext {
 public:
  explicit DeviceContext(Surface& surface);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  DeviceContext(DeviceContext&& other) noexcept;

  // Draws `text` with its top-left corner at (x, y), on the background colour.
  void TextOut(int x, int y, std::string_view text);
  void TextOut(int x, int y, const QString& text);
  void TextOut(int x, int y, const char* text) { TextOut(x, y, std::string_view(text)); }
  // The width of `text` in the context's font.
  int TextWidth(std::string_view text);
  // Fills the rectangle with the background colour; right and bottom excluded.
  void ClearRect(int left, int top, int right, int bottom);
  void SetTextColor(QColor color) { textColor_ = color; }
  // The colours the context starts with, the desktop palette's text and base
  // colours (black on white unless the desktop has another palette, a dark
  // one say); rules are drawn in the text colour.
  QColor DefaultTextColor() const;
  QColor BackgroundColor() const { return background_; }
  // The desktop's focus frame: a dotted rectangle one pixel wide, every other
  // pixel of its edges in the text colour; right and bottom excluded.
  void FocusRect(int left, int top, int right, int bottom);
  void MoveTo(int x, int y);
  // A line from the current position to (x, y), that point excluded; (x, y)
  // becomes the current position.
  void LineTo(int x, int y);
  // The painter of the surface, for what the calls above do not draw (a
  // chart's lines and their styles), while the context lives. What is
  // drawn with it is shown once the paint that made the context ends.
  QPainter& Painter();

 private:
  Surface* surface_;
  QColor textColor_;
  QColor background_;
  QPoint position_;
};

}  // namespace fw
