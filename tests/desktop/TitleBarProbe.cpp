// penwick-title-probe X Y WIDTH HEIGHT [PNG]: reads a title bar off the X
// screen as a user sees it, with no help from the window manager: the runs
// of ink across it (what differs from the bar's own shade on its line) are
// its icon at the left end, the buttons at the right end (square marks as
// tall as most of the bar) and, between them, the caption's glyphs. Prints
//   buttons N
//   caption-glyphs N
//   caption-end-height H   (the last glyph's height: a "…" ends in a dot)
// and keeps the bar as PNG when asked to.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Run {
  int Left, Right, Top, Bottom;
  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
};

std::vector<Run> InkRuns(const QImage& bar) {
  const int width = bar.width();
  std::vector<int> top(std::size_t(width), -1), bottom(std::size_t(width), -1);
  for (int y = 0; y < bar.height(); ++y) {
    std::vector<int> line(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) line[std::size_t(x)] = qGray(bar.pixel(x, y));
    std::vector<int> sorted = line;
    std::nth_element(sorted.begin(), sorted.begin() + width / 2, sorted.end());
    const int shade = sorted[std::size_t(width / 2)];
    for (int x = 0; x < width; ++x) {
      if (std::abs(line[std::size_t(x)] - shade) <= 60) continue;
      if (top[std::size_t(x)] < 0) top[std::size_t(x)] = y;
      bottom[std::size_t(x)] = y;
    }
  }
  std::vector<Run> runs;
  for (int x = 0; x < width;) {
    if (top[std::size_t(x)] < 0) {
      ++x;
      continue;
    }
    Run run{x, x, top[std::size_t(x)], bottom[std::size_t(x)]};
    for (; x < width && top[std::size_t(x)] >= 0; ++x) {
      run.Right = x;
      run.Top = std::min(run.Top, top[std::size_t(x)]);
      run.Bottom = std::max(run.Bottom, bottom[std::size_t(x)]);
    }
    // The frame's border down either edge is no mark of the bar.
    if (run.Width() > 1 || (run.Left > 0 && run.Right < width - 1)) runs.push_back(run);
  }
  return runs;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 5) {
    std::fprintf(stderr, "usage: penwick-title-probe X Y WIDTH HEIGHT [PNG]\n");
    return 2;
  }
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
  const int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
  const QImage bar = app.primaryScreen()->grabWindow(0, x, y, width, height).toImage();
  if (bar.isNull() || bar.width() != width) {
    std::fprintf(stderr, "cannot read the screen\n");
    return 1;
  }
  if (argc > 5) bar.save(argv[5]);

  std::vector<Run> runs = InkRuns(bar);
  // Buttons: square marks at the right end, most of the bar's height.
  const int tall = height / 2;
  int buttons = 0;
  while (!runs.empty() && runs.back().Height() >= tall && runs.back().Width() >= tall) {
    ++buttons;
    runs.pop_back();
  }
  // The icon: the first mark, at the left end.
  if (!runs.empty() && runs.front().Left < height / 2) runs.erase(runs.begin());
  std::printf("buttons %d\ncaption-glyphs %zu\ncaption-end-height %d\n", buttons, runs.size(),
              runs.empty() ? 0 : runs.back().Height());
  return 0;
}
