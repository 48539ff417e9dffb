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
// The font a dialog's texts are drawn in, given the font its units are
// measured on: that font, smaller where needed until a figure takes at most
// 3.5 dialog units (7/8 of the base unit). Templates were laid out for a
// system font whose figures are narrower than its unit (7 pixels to 8), so
// that a line of amounts such as "1234  $9999.99" fits a list 55 units wide
// beside its scroll bar; the fonts here draw figures as wide as the unit.
QFont FittingFont(const QFont& font, BaseUnits units);
// Rounded as the classic desktop's MulDiv does.
QRect DialogUnitsToPixels(int x, int y, int cx, int cy, BaseUnits units);

}  // namespace fw
