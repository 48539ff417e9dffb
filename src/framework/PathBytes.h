#pragma once
// File names are bytes, shown as text: a name that is not valid UTF-8 is
// shown with a replacement character in place of each stray byte, as the
// desktop shows it, and its bytes cannot come back from that text. These turn
// a path into the text the file dialogs show and the path a dialog returns
// back into the bytes of the file it stands for.

#include <QFileDialog>
#include <QString>
#include <string>

namespace fw {

// The path as the file dialogs and the desktop show it.
QString ShownPath(const std::string& bytes);

// The bytes of the path the user chose in a file dialog that was offered
// `offered`: `offered` itself when the choice is what it showed; else, folder
// by folder from the root, the file system's own name that shows as the
// chosen one (the only one that does); else the chosen text as UTF-8 (a new
// name).
std::string ChosenPathBytes(const QString& chosen, const std::string& offered);

// Qt's file dialog, which also takes a file whose name is not UTF-8: Qt looks
// for the chosen file by its shown name and would find none, so an Open would
// say it is not there and a Save As would not ask before replacing it. Such a
// file is found by its bytes; a Save As asks as Qt does for any other file.
class PathBytesDialog : public QFileDialog {
 public:
  PathBytesDialog(QWidget* parent, const QString& caption, std::string offered)
      : QFileDialog(parent, caption), offered_(std::move(offered)) {}
  void accept() override;

 private:
  std::string offered_;
};

}  // namespace fw
