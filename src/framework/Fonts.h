#pragma once
// The fonts of the framework: one system font, the same on every machine
// (loaded from the font file the project installs, never substituted; a
// glyph it lacks comes from a font the system has for it), in
// which the fixed pixel positions of windows are laid out, and the dialog
// fonts that templates name.

#include <QFont>

namespace fw {

// Loads the font files once; call after the QGuiApplication exists.
void LoadFonts();
// Loads one of the project's font files ("DejaVuSansMono.ttf") and returns
// its family, `fallback` when the file cannot be loaded. Each call loads the
// file again: callers keep the family.
QString LoadFontFamily(const char* file, const QString& fallback);

QFont SystemFont();
// The desktop's default font for windows that set none.
QFont DesktopFont();
// The font for a template's font name and size; the system font for nullptr.
QFont DialogFont(const char* name, int points);

}  // namespace fw
