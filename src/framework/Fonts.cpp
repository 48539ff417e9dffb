#include "Fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace fw {
namespace {

// Where Debian's fonts-dejavu-core puts its files (scripts/deps.sh installs
// it). Named rather than looked up: fontconfig would answer with whatever
// font of a like name the machine prefers, and every fixed pixel position of
// the windows, and every printed column, is laid out on these files.
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

QString gRegular = "DejaVu Sans";
QString gBold = "DejaVu Sans";

QFont MakeFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  // A glyph these files lack (CJK, emoji) comes from a font the system has
  // for it, not as a box; every glyph they have is drawn from them.
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

}  // namespace

QString LoadFontFamily(const char* file, const QString& fallback) {
  const int id = QFontDatabase::addApplicationFont(QString(kFontDir) + file);
  const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList{};
  return families.isEmpty() ? fallback : families.front();
}

void LoadFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  gRegular = LoadFontFamily("DejaVuSans.ttf", gRegular);
  gBold = LoadFontFamily("DejaVuSans-Bold.ttf", gBold);
}

// Bold and 12 pixels high: like the classic system font, and small enough that
// a full balance and its blanks stay between the table's rules.
QFont SystemFont() {
  return MakeFont(gBold, 12, true);
}

QFont DesktopFont() {
  return MakeFont(gRegular, 12, false);
}

QFont DialogFont(const char* name, int points) {
  if (!name) return SystemFont();
  // An 8-point sans serif on a 96-dpi desktop is about 11 pixels.
  const int pixels = points > 0 ? (points * 4 + 2) / 3 : 11;
  return MakeFont(gRegular, pixels, false);
}

}  // namespace fw
