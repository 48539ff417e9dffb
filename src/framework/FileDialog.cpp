#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "Window.h"

namespace fw {
namespace {

// A pattern as programs pass them, "*.pwk": a bare "*." and an extension.
// A chosen path is never one, though the file's name may hold '*' or '?'.
bool isPattern(const QString& path) {
  if (!path.startsWith("*.")) return false;
  const QString extension = path.mid(2);
  return !extension.isEmpty() && !extension.contains(QRegularExpression("[*?/\\[]"));
}

int runFileDialog(Window* parent, std::string& path, bool save) {
  const QString start = QString::fromStdString(path);
  // The pattern names the extension: "*.pwk" offers and adds "pwk".
  QString pattern = "*.pwk";
  if (isPattern(start)) pattern = QFileInfo(start).fileName();
  const QString suffix = QFileInfo(pattern).suffix().toLower();

  QFileDialog dialog(parent ? parent->Widget() : nullptr, save ? "File Save As" : "File Open");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProperty("fwTemplate", save ? kFileSaveTemplate : kFileOpenTemplate);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters(
      {QString("Registers (%1 %2)").arg(pattern.toLower(), pattern.toUpper()), "All files (*)"});
  if (!suffix.isEmpty() && !suffix.contains('*')) dialog.setDefaultSuffix(suffix);

  if (isPattern(start)) {
    const QString folder = QFileInfo(start).path();
    dialog.setDirectory(folder == "." ? QDir::currentPath() : folder);
  } else if (!start.isEmpty()) {
    dialog.selectFile(start);
  } else {
    dialog.setDirectory(QDir::currentPath());
  }

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 2;
  path = dialog.selectedFiles().front().toStdString();
  return 1;
}

}  // namespace

int FileOpenDialog(Window* parent, std::string& path) {
  return runFileDialog(parent, path, false);
}
int FileSaveDialog(Window* parent, std::string& path) {
  return runFileDialog(parent, path, true);
}

}  // namespace fw
