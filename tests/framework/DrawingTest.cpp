// Drawing on a window's kept surface: what is drawn outside a paint shows
// and stays, only the area drawn on is shown again, and blanks erase.
#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "AppFixture.h"
#include "framework/DeviceContext.h"
#include "framework/Fonts.h"
#include "framework/Surface.h"
#include "framework/TestSeams.h"

namespace fwtest {
namespace {

using namespace fw;

class DrawingTest : public AppFixture {};

// A window whose paint draws one text; drawing outside the paint must stay.
class DrawingWindow : public Window {
 public:
  DrawingWindow() : Window(nullptr, "drawing") { SetSize(300, 100); }

 protected:
  void Paint(DeviceContext& dc) override { dc.TextOut(5, 5, "painted"); }
};

TEST_F(DrawingTest, DrawingOutsideAPaintShowsAndSurvivesARepaint) {
  DrawingWindow window;
  ASSERT_TRUE(window.Create());
  window.Show();
  {
    DeviceContext dc = window.GetDC();
    dc.SetTextColor(QColor(255, 0, 0));
    dc.TextOut(40, 30, "outside");
  }
  window.DrawingSurface()->repaint();
  const DrawnText* painted = seams::TextAt(*window.DrawingSurface(), 5, 5);
  const DrawnText* outside = seams::TextAt(*window.DrawingSurface(), 40, 30);
  ASSERT_NE(painted, nullptr);
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(outside->Text, "outside");
  EXPECT_EQ(outside->Color, QColor(255, 0, 0));
  // Some pixel of the outside text is red on the kept image.
  bool red = false;
  const QImage& image = window.DrawingSurface()->Image();
  for (int y = 30; y < 45 && !red; ++y)
    for (int x = 40; x < 90 && !red; ++x)
      red = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 100;
  EXPECT_TRUE(red);
}

// Records the areas that each paint of a widget covers.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  QRegion Painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

bool AllWhite(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) return false;
  return true;
}

// What reached the screen, area by area.
QImage OnScreen(const Surface& surface) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(surface.window()->winId(), surface.x(), surface.y(), surface.width(),
                   surface.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

TEST_F(DrawingTest, DrawingShowsAgainOnlyTheAreaDrawnOnAndBlanksErase) {
  DrawingWindow window;
  ASSERT_TRUE(window.Create());
  window.Show();
  Surface* surface = window.DrawingSurface();
  // The first paint, of the whole surface, is over before the recording starts.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  surface->repaint();
  PaintRecorder recorder(surface);
  const QFontMetrics metrics(SystemFont());
  const QRect text(40, 30, metrics.horizontalAdvance("outside"), metrics.height());
  {
    DeviceContext dc = window.GetDC();
    dc.TextOut(40, 30, "outside");
  }
  QApplication::processEvents();
  ASSERT_FALSE(recorder.Painted.isEmpty());
  EXPECT_TRUE(text.adjusted(-2, -2, 2, 2).contains(recorder.Painted.boundingRect()))
      << "painted " << recorder.Painted.boundingRect().x() << ","
      << recorder.Painted.boundingRect().y() << " " << recorder.Painted.boundingRect().width()
      << "x" << recorder.Painted.boundingRect().height();
  EXPECT_FALSE(AllWhite(surface->Image(), text));
  EXPECT_EQ(OnScreen(*surface), surface->Image().convertToFormat(QImage::Format_RGB32));

  // Blanks over the text erase it, on the kept image and on the screen.
  {
    DeviceContext dc = window.GetDC();
    dc.TextOut(40, 30, "                    ");
  }
  QApplication::processEvents();
  EXPECT_TRUE(AllWhite(surface->Image(), text));
  EXPECT_EQ(OnScreen(*surface), surface->Image().convertToFormat(QImage::Format_RGB32));
  EXPECT_NE(seams::TextAt(*surface, 5, 5), nullptr);  // the paint's own text is still there

  // A cleared rectangle is shown again, and nothing else.
  const QRect cleared(60, 50, 30, 20);
  recorder.Painted = QRegion();
  {
    DeviceContext dc = window.GetDC();
    dc.ClearRect(cleared.left(), cleared.top(), cleared.right() + 1, cleared.bottom() + 1);
  }
  QApplication::processEvents();
  ASSERT_FALSE(recorder.Painted.isEmpty());
  EXPECT_EQ(recorder.Painted.boundingRect(), cleared);
  EXPECT_EQ(OnScreen(*surface), surface->Image().convertToFormat(QImage::Format_RGB32));
}

// `text` in `font`, black on white.
QImage Drawn(const QFont& font, const QString& text) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(4, 22), text);
  return image;
}

// Payees in scripts the font files lack are drawn from fonts the system has
// for them: each looks unlike the box of a character no font has.
TEST_F(DrawingTest, CharactersTheFontsLackAreDrawnFromOtherFontsNotAsBoxes) {
  const QString none = QString::fromUcs4(U"\U0010FFFD");
  const std::pair<const char*, QFont> fonts[] = {
      {"system", SystemFont()}, {"desktop", DesktopFont()}, {"dialog", DialogFont("Helv", 8)}};
  for (const auto& [name, font] : fonts) {
    const QImage box = Drawn(font, none);
    for (const char32_t* sample : {U"\u6771", U"\u05E9", U"\U0001F355"}) {
      const QString text = QString::fromUcs4(sample);
      EXPECT_NE(Drawn(font, text), box)
          << name << " U+" << std::hex << static_cast<unsigned>(sample[0]);
    }
  }
}

}  // namespace
}  // namespace fwtest
