#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "PathBytes.h"
#include "ProgramInfo.h"
#include "Window.h"

namespace fw {
namespace {

// A pattern as programs pass them, "*.txt": a bare "*." and an extension.
// A chosen path is never one, though the file's name may hold '*' or '?'.
bool isPattern(const QString& path) {
  if (!path.startsWith("*.")) return false;
  const QString extension = path.mid(2);
  return !extension.isEmpty() && !extension.contains(QRegularExpression("[*?/\\[]"));
}

int runFileDialog(Window* parent, std::string& path, bool save) {
  const ProgramInfo& program = Program();
  const QString start = ShownPath(path);
  // The pattern names the extension: "*.txt" offers and adds "txt".
  QString pattern = QString::fromStdString(program.FilePattern);
  if (isPattern(start)) pattern = QFileInfo(start).fileName();
  const QString suffix = QFileInfo(pattern).suffix().toLower();

  PathBytesDialog dialog(parent ? parent->Widget() : nullptr, save ? "File Save As" : "File Open",
                         path);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProperty("fwTemplate", save ? kFileSaveTemplate : kFileOpenTemplate);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  if (!pattern.isEmpty())
    filters << QString("%1 (%2 %3)")
                   .arg(QString::fromStdString(program.FileTypeName), pattern.toLower(),
                        pattern.toUpper());
  dialog.setNameFilters(filters << "All files (*)");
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
  path = ChosenPathBytes(dialog.selectedFiles().front(), path);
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
