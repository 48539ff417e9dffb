#include "Resources.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <vector>

namespace fw {

bool SameName(std::string_view a, std::string_view b) {
  return QString::fromUtf8(a.data(), qsizetype(a.size()))
             .compare(QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

namespace resources {
namespace {

struct Registry {
  std::vector<const DialogTemplate*> dialogs;
  std::vector<const MenuResource*> menus;
  std::vector<const IconResource*> icons;
};

Registry& registry() {
  static Registry r;
  return r;
}

const IconResource* findIcon(std::string_view name) {
  for (const IconResource* icon : registry().icons)
    if (SameName(icon->name, name)) return icon;
  return nullptr;
}

}  // namespace

void AddDialog(const DialogTemplate& dialog) {
  std::vector<const DialogTemplate*>& dialogs = registry().dialogs;
  if (std::find(dialogs.begin(), dialogs.end(), &dialog) == dialogs.end())
    dialogs.push_back(&dialog);
}
void AddMenu(const MenuResource& menu) {
  registry().menus.push_back(&menu);
}
void AddIcon(const IconResource& icon) {
  registry().icons.push_back(&icon);
}

const DialogTemplate* FindDialog(std::string_view name) {
  for (const DialogTemplate* dialog : registry().dialogs)
    if (SameName(dialog->name, name)) return dialog;
  return nullptr;
}

const MenuResource* FindMenu(int id) {
  for (const MenuResource* menu : registry().menus)
    if (menu->id == id) return menu;
  return nullptr;
}

QIcon LoadIcon(std::string_view name) {
  QIcon result;
  if (const IconResource* icon = findIcon(name)) {
    for (const char* const* xpm : icon->xpmImages) {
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
  if (const IconResource* icon = findIcon(name); icon && !icon->xpmImages.empty()) {
    QPixmap image(icon->xpmImages.front());
    return image.width() == size
               ? image
               : image.scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation);
  }
  return {};
}

}  // namespace resources
}  // namespace fw
