/*
 * Keeps resources as lists of pointers in one registry and finds them by walking a list in the
 * order of adding, so the first match wins. Icons are built from their XPM data anew at each load.
 */
#include "Resources.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <vector>

namespace fw {

bool SameName(std::string_view a, std::string_view b) {
  // The lengths are passed because a string_view need not end in a null. Decoding first lets
  // letters beyond ASCII match regardless of case too.
  return QString::fromUtf8(a.data(), qsizetype(a.size()))
             .compare(QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

namespace resources {
namespace {

struct Registry {
  std::vector<const DialogTemplate*> Dialogs;
  std::vector<const MenuResource*> Menus;
  std::vector<const IconResource*> Icons;
};

// Made on the first call, so that it is ready even for an Add that runs during static
// initialisation.
Registry& TheRegistry() {
  static Registry r;
  return r;
}

const IconResource* FindIcon(std::string_view name) {
  for (const IconResource* icon : TheRegistry().Icons)
    if (SameName(icon->Name, name)) return icon;
  return nullptr;
}

}  // namespace

void AddDialog(const DialogTemplate& dialog) {
  std::vector<const DialogTemplate*>& dialogs = TheRegistry().Dialogs;
  // Compares addresses, not names: another template with the same name is still added, but
  // FindDialog stops at the earlier one.
  if (std::find(dialogs.begin(), dialogs.end(), &dialog) == dialogs.end())
    dialogs.push_back(&dialog);
}
void AddMenu(const MenuResource& menu) {
  TheRegistry().Menus.push_back(&menu);
}
void AddIcon(const IconResource& icon) {
  TheRegistry().Icons.push_back(&icon);
}

const DialogTemplate* FindDialog(std::string_view name) {
  for (const DialogTemplate* dialog : TheRegistry().Dialogs)
    if (SameName(dialog->Name, name)) return dialog;
  return nullptr;
}

const MenuResource* FindMenu(int id) {
  for (const MenuResource* menu : TheRegistry().Menus)
    if (menu->Id == id) return menu;
  return nullptr;
}

QIcon LoadIcon(std::string_view name) {
  QIcon result;
  if (const IconResource* icon = FindIcon(name)) {
    // A single image 32 wide yields four pixmaps, 32, 64, 128 and 256, since QIcon does not
    // enlarge a pixmap to the size asked for.
    for (const char* const* xpm : icon->XpmImages) {
      QPixmap image(xpm);
      result.addPixmap(image);
      // Scaled up by whole pixels, the classic image stays crisp on the desktop.
      if (image.width() == 32)
        for (int size : {64, 128, 256})
          result.addPixmap(image.scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation));
    }
  }
  return result;
}

QPixmap LoadIconPixmap(std::string_view name, int size) {
  // Only the first image is used, whatever the size: 32 pixels asked for at 48 are stretched by
  // one and a half.
  if (const IconResource* icon = FindIcon(name); icon && !icon->XpmImages.empty()) {
    QPixmap image(icon->XpmImages.front());
    return image.width() == size
               ? image
               : image.scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation);
  }
  return {};
}

}  // namespace resources
}  // namespace fw
