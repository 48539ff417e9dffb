#include "DialogUnits.h"

#include <QFontMetrics>

namespace fw {
namespace {

int MulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : -((-product + half) / denominator));
}

}  // namespace

BaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  // The average width of the Latin letters, rounded, as the classic desktop measures it.
  const int letters =
      metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return {(letters / 26 + 1) / 2, metrics.height()};
}

QFont FittingFont(const QFont& font, BaseUnits units) {
  constexpr int kSmallest = 8;  // pixels: smaller is no longer read with ease
  QFont fitting = font;
  while (fitting.pixelSize() > kSmallest &&
         8 * QFontMetrics(fitting).horizontalAdvance(QLatin1Char('0')) > 7 * units.X)
    fitting.setPixelSize(fitting.pixelSize() - 1);
  return fitting;
}

QRect DialogUnitsToPixels(int x, int y, int cx, int cy, BaseUnits units) {
  return {MulDiv(x, units.X, 4), MulDiv(y, units.Y, 8), MulDiv(cx, units.X, 4),
          MulDiv(cy, units.Y, 8)};
}

}  // namespace fw
