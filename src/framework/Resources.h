#pragma once
// The registry of resources: the dialog templates (looked up by name
// regardless of case), menus by number and icons by name that an application
// hands to the framework at start, and the templates the framework and the
// layers over it ship themselves. The registry holds pointers only; the data
// must outlive every window. The first template added under a name is the
// one found.

#include <span>
#include <string_view>

class QIcon;
class QPixmap;

namespace fw {

enum class ControlKind { Static, Icon, Edit, ListBox, ComboBox, PushButton, ScrollBar };

// One control of a dialog template; positions and sizes in dialog units.
struct ControlTemplate {
  ControlKind kind;
  int id;
  const char* text;  // caption, static text, or the icon's name for ControlKind::Icon
  int x, y, cx, cy;
  unsigned style;  // Ws*, Ss*, Lbs*, Bs* bits
};

struct DialogTemplate {
  const char* name;
  unsigned style;    // Ws*, Ds* bits
  int x, y, cx, cy;  // dialog units, relative to the parent's client area
  const char* caption;
  const char* fontName;  // nullptr: the system font
  int fontPoints;
  std::span<const ControlTemplate> controls;
};

// A menu: a list of entries; a Popup opens a sub-menu that an EndPopup closes.
// An item whose text starts with a backspace ('\b') stands at the right end of
// the menu bar.
struct MenuEntry {
  enum Kind { Popup, Item, Separator, EndPopup };
  Kind kind;
  const char* text;
  int command;
};

struct MenuResource {
  int id;
  std::span<const MenuEntry> entries;
};

// An icon: XPM images, smallest first (the first is the classic 32 by 32 one).
struct IconResource {
  const char* name;
  std::span<const char* const* const> xpmImages;
};

// Whether two names are the same regardless of case, as the names of
// resources, and of modules, are compared.
bool SameName(std::string_view a, std::string_view b);

namespace resources {

// Adding a template that is already there does nothing, so that the framework
// and the layers over it can add the templates they ship on first use.
void AddDialog(const DialogTemplate& dialog);
void AddMenu(const MenuResource& menu);
void AddIcon(const IconResource& icon);

// nullptr when there is none of that name or number.
const DialogTemplate* FindDialog(std::string_view name);
const MenuResource* FindMenu(int id);
// An empty icon or pixmap when there is none of that name (case-insensitive).
QIcon LoadIcon(std::string_view name);
QPixmap LoadIconPixmap(std::string_view name, int size);

}  // namespace resources
}  // namespace fw
