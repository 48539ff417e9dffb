#pragma once
// Finding what a user sees in the running application: the active window,
// controls by id, texts as the program set them, list items.

#include <QString>
#include <QStringList>
#include <QWidget>

class QAccessibleInterface;

namespace scenario {

// The topmost modal window, or nullptr when none is open.
QWidget* ActiveModal();
// The template name a dialog was built from ("" for other windows).
QString TemplateOf(QWidget* window);
bool IsMessageBox(QWidget* window);
bool IsFileDialog(QWidget* window);
// The framework's input dialog.
bool IsInputDialog(QWidget* window);

// The visible control with this id inside `window`, or nullptr.
QWidget* FindControl(QWidget* window, int id);
// The first accessible table below `node`, as a screen reader would find it.
QAccessibleInterface* FindAccessibleTable(QAccessibleInterface* node);
// The text a control shows, exactly as the program set it.
QString ControlText(QWidget* control);
// The items of a list or combo box, in the order shown; false for other controls.
bool ControlItems(QWidget* control, QStringList& items);
// The selected item of a list or combo box ("" for none).
QString SelectedItem(QWidget* control);

// A message box's text and caption as the program gave them.
QString MessageText(QWidget* box);
QString MessageCaption(QWidget* box);
// The field a user types into: an input dialog's edit field or a file
// dialog's name field; nullptr for other windows.
QWidget* NameField(QWidget* window);

// A readable description of a window, for failure reports.
QString Describe(QWidget* window);

}  // namespace scenario
