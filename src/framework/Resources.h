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
  ControlKind Kind;
  int Id;
  const char* Text;  // caption, static text, or the icon's name for ControlKind::Icon
  int X, Y, Cx, Cy;
  unsigned Style;  // Ws*, Ss*, Lbs*, Bs* bits
  // What tests and tools call the control (`set Amount "12.50"`): unique in
  // its template, shown nowhere.
  const char* Name = nullptr;
};

struct DialogTemplate {
  const char* Name;
  unsigned Style;        // Ws*, Ds* bits
  int X, Y, Cx, Cy;      // dialog units, relative to the parent's client area
  const char* Caption;   // nullptr: none, or one the dialog sets
  const char* FontName;  // nullptr: the system font
  int FontPoints;
  std::span<const ControlTemplate> Controls;
};

// A menu: a list of entries; a Popup opens a sub-menu that an EndPopup closes.
// An item whose text starts with a backspace ('\b') stands at the right end of
// the menu bar.
struct MenuEntry {
  enum EntryKind { Popup, Item, Separator, EndPopup };
  EntryKind Kind;
  const char* Text;
  int Command;
  // An item's keys, shown beside it: key sequences in Qt's portable text,
  // several separated by "; " ("Ctrl+Y; Ctrl+Shift+Z"); nullptr for none.
  const char* Shortcuts = nullptr;
};

struct MenuResource {
  int Id;
  std::span<const MenuEntry> Entries;
};

// An icon: XPM images, smallest first (the first is the classic 32 by 32 one).
struct IconResource {
  const char* Name;
  std::span<const char* const* const> XpmImages;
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
