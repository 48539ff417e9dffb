#pragma once
// A dialog built from a named template (names match regardless of case) on a
// parent window, run modal through Application::ExecDialog or shown modeless.
// OK (control 1, Enter) asks CanClose, copies the bound controls' texts back
// into the transfer buffer and ends with 1; Cancel (control 2, Escape, the
// close box) ends with 2 and copies nothing. Derived dialogs replace either by
// handling Notify for that id.

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "Window.h"

class QDialog;

namespace fw {

struct DialogTemplate;
struct LabelPiece;
class Edit;
class ListBox;
class ComboBox;
class StaticText;

class Dialog : public Window {
 public:
  Dialog(Window* parent, std::string templateName);

  // Binds the control `id` to a text field of the transfer buffer, in binding
  // order; `size` counts the terminator, so an edit takes at most size - 1
  // characters. The field must outlive the dialog.
  void BindText(int id, std::string& field, int size);
  // The name assistive technologies read for control `id`, in place of the
  // label the dialog finds for it (for a control that has no label).
  void NameControl(int id, std::string name);
  // The control that has the focus, its text selected, when the dialog
  // opens, in place of the first field (a field whose text was refused).
  void FocusOnOpen(int id) { focusId_ = id; }

  bool Create() override;
  // Runs the dialog in a nested message loop until it ends; its result.
  int RunModal();
  // Ends the dialog with `result` (a modal one returns it from RunModal).
  void EndDialog(int result);

  void Notify(int controlId, int code) override;

  ListBox* ListBoxById(int id) const;
  ComboBox* ComboBoxById(int id) const;
  Edit* EditById(int id) const;
  StaticText* StaticById(int id) const;

 protected:
  // After the controls exist: copies the transfer buffer into them.
  void Setup() override;
  QWidget* MakeWidget(QWidget* parentWidget) override;
  QWidget* BuildContents(QWidget* widget) override;
  void Ok();
  void Cancel();

 private:
  friend class DialogWidget;
  struct Binding {
    int Id;
    std::string* Field;
    int Size;
  };
  void TransferToControls();
  void TransferFromControls();
  // Gives each control the name of its label (or the one NameControl gave),
  // and the dialog the name of its heading.
  void ApplyControlNames();
  static QString Heading(const std::vector<LabelPiece>& pieces);
  void KeyEnter();
  void FocusFirstField();

  std::string templateName_;
  const DialogTemplate* template_ = nullptr;
  std::vector<Binding> bindings_;
  std::vector<std::pair<int, std::string>> names_;
  QDialog* dialog_ = nullptr;
  int focusId_ = 0;
  bool ended_ = false;
  int result_ = 2;
};

}  // namespace fw
