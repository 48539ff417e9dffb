#pragma once
// Dialog units: a template's positions scale with its font, a quarter of the
// font's average character width across and an eighth of its height down.

#include <QFont>
#include <QRect>

namespace fw {

struct BaseUnits {
  int X = 8;   // pixels per 4 horizontal dialog units
  int Y = 16;  // pixels per 8 vertical dialog units
};

BaseUnits BaseUnitsOf(const QFont& font);
// Rounded as the classic desktop's MulDiv does.
QRect DialogUnitsToPixels(int x, int y, int cx, int cy, BaseUnits units);

}  // namespace fw
