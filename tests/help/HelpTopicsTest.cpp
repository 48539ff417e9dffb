// Every topic after the classic ones is shown whole in the help window's
// text box: each line fits its width (so the box never wraps one), the
// lines fit its height, and a line is broken only where the next word would
// not fit or a sentence ends. Read off the text box's pixels too: one band
// of ink for each line of text, none cut at the box's edges.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextDocument>
#include <set>
#include <string>
#include <vector>

#include "framework/Controls.h"
#include "framework/Fonts.h"
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "host/StandInHost.h"

namespace penwick {
namespace {

constexpr int kTopicTextId = 204;

// Where the box lays its text out: its viewport, inside its frame, less the
// document's margin all round.
QRect TextArea(const QPlainTextEdit& box) {
  const int margin = static_cast<int>(box.document()->documentMargin());
  return box.viewport()->geometry().adjusted(margin, margin, -margin, -margin);
}

QStringList LinesOf(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).split("\r\n");
}

// Where a line may end short of the width: at a sentence's or a list's end.
bool EndsSentence(const QString& line) {
  return line.endsWith('.') || line.endsWith(':') || line.endsWith('!');
}

// The topic's text broken greedily to `width`, keeping the breaks after a
// sentence: what a failing topic should read, to paste into HelpTopics.cpp.
std::string Reflowed(const QStringList& lines, const QFontMetrics& metrics, int width) {
  std::string out;
  QString line;
  const auto flush = [&] {
    if (!line.isEmpty()) out += "    \"" + line.toStdString() + "\\r\\n\"\n";
    line.clear();
  };
  for (const QString& given : lines) {
    if (given.trimmed().isEmpty()) {
      flush();
      out += "    \"\\r\\n\"\n";
      continue;
    }
    for (const QString& word : given.split(' ', Qt::SkipEmptyParts)) {
      const QString longer = line.isEmpty() ? word : line + ' ' + word;
      if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
        flush();
        line = word;
      } else {
        line = longer;
      }
    }
    if (EndsSentence(given)) flush();
  }
  flush();
  return out;
}

class HelpTopicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application's fonts, as fw::Application sets them.
    fw::LoadFonts();
    QApplication::setFont(fw::DesktopFont());
    ASSERT_TRUE(host_.Window.Create());
    help_ = new HelpWindow(&host_.Window);
    ASSERT_TRUE(help_->Create());
    help_->Widget()->show();
    label_ = qobject_cast<QPlainTextEdit*>(help_->ChildById(kTopicTextId)->Widget());
    ASSERT_NE(label_, nullptr);
  }
  void TearDown() override { delete help_; }

  fixtures::StandInHost host_{{1991, 7, 4}};
  HelpWindow* help_ = nullptr;
  QPlainTextEdit* label_ = nullptr;
};

TEST_F(HelpTopicsTest, EveryNameIsListedOnceAndShowsItsText) {
  std::set<std::string_view> names;
  for (const HelpTopic& topic : kHelpTopics) {
    EXPECT_TRUE(names.insert(topic.Name).second) << topic.Name;
    label_->clear();
    help_->ShowTopic(std::string(topic.Name));
    EXPECT_EQ(label_->property("fwText").toString().toStdString(), topic.Text) << topic.Name;
  }
}

TEST_F(HelpTopicsTest, LaterTopicsAreBrokenToFitTheTextBox) {
  const QFontMetrics metrics(label_->font());
  const int width = TextArea(*label_).width();
  const int height = TextArea(*label_).height();
  for (std::size_t i = kClassicTopicCount; i < kHelpTopics.size(); ++i) {
    const HelpTopic& topic = kHelpTopics[i];
    const QStringList lines = LinesOf(topic.Text);
    bool fits = lines.size() * metrics.lineSpacing() <= height;
    for (qsizetype l = 0; l < lines.size(); ++l) {
      const QString& line = lines[l];
      if (metrics.horizontalAdvance(line.trimmed()) > width) fits = false;
      // A break must be needed: the next line's first word would not fit.
      if (l + 1 == lines.size() || line.trimmed().isEmpty() || lines[l + 1].trimmed().isEmpty())
        continue;
      if (EndsSentence(line)) continue;
      const QString next = lines[l + 1].split(' ', Qt::SkipEmptyParts).front();
      if (metrics.horizontalAdvance(line + ' ' + next) <= width) fits = false;
    }
    EXPECT_TRUE(fits) << topic.Name << " should read, in " << width << "x" << height << ":\n"
                      << Reflowed(lines, metrics, width);
  }
}

// The rows of the text box that hold ink, as bands of touching rows.
std::vector<std::pair<int, int>> InkBands(const QImage& image, const QRect& inside) {
  const QColor background = image.pixelColor(inside.right(), inside.bottom());
  std::vector<std::pair<int, int>> bands;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    bool ink = false;
    for (int x = inside.left(); x <= inside.right() && !ink; ++x) {
      const QColor c = image.pixelColor(x, y);
      ink = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                std::abs(c.blue() - background.blue()) >=
            192;
    }
    if (!ink) continue;
    if (!bands.empty() && bands.back().second == y - 1)
      bands.back().second = y;
    else
      bands.emplace_back(y, y);
  }
  return bands;
}

int RightmostInk(const QImage& image, const QRect& inside) {
  const QColor background = image.pixelColor(inside.right(), inside.bottom());
  for (int x = inside.right(); x >= inside.left(); --x)
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
              std::abs(c.blue() - background.blue()) >=
          192)
        return x;
    }
  return -1;
}

TEST_F(HelpTopicsTest, LaterTopicsShowEachLineOnceAndWhole) {
  const QRect inside = TextArea(*label_);
  for (std::size_t i = kClassicTopicCount; i < kHelpTopics.size(); ++i) {
    const HelpTopic& topic = kHelpTopics[i];
    help_->ShowTopic(std::string(topic.Name));
    QApplication::processEvents();
    const QImage image = label_->grab().toImage();
    int written = 0;
    for (const QString& line : LinesOf(topic.Text))
      if (!line.trimmed().isEmpty()) ++written;
    const auto bands = InkBands(image, inside);
    EXPECT_EQ(static_cast<int>(bands.size()), written) << topic.Name;
    // Nothing cut at the bottom, nothing at the right: no ink in the
    // viewport past the layout area (a glyph's antialiased edge may touch
    // its last column).
    ASSERT_FALSE(bands.empty()) << topic.Name;
    EXPECT_LT(bands.back().second, inside.bottom()) << topic.Name;
    const QRect viewport = label_->viewport()->geometry().adjusted(0, 0, -1, -1);
    EXPECT_LE(RightmostInk(image, viewport), inside.right()) << topic.Name;
  }
}

}  // namespace
}  // namespace penwick
