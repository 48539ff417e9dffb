#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "ProgramInfo.h"
#include "Window.h"

namespace fw {
namespace {

// A pattern as programs pass them, "*.txt": a bare "*." and an extension,
// alone or after the folder to start in. A chosen path is never one, though
// the file's name may hold '*' or '?'.
bool isPattern(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  if (!name.startsWith("*.")) return false;
  const QString extension = name.mid(2);
  return !extension.isEmpty() && !extension.contains(QRegularExpression("[*?/\\[]"));
}

// The folder last chosen in, kept in the user's settings from one run to the next.
constexpr const char* kLastFolderKey = "FileDialog/LastFolder";

QString lastFolder() {
  const ProgramInfo& program = Program();
  if (program.Name.empty()) return {};
  const QString name = QString::fromStdString(program.Name);
  return QSettings(name, name).value(kLastFolderKey).toString();
}

void rememberFolder(const QString& folder) {
  const ProgramInfo& program = Program();
  if (program.Name.empty()) return;
  const QString name = QString::fromStdString(program.Name);
  QSettings(name, name).setValue(kLastFolderKey, folder);
}

// Where a dialog on a pattern starts: the pattern's own folder, else the one
// last chosen in, else the home folder; never the process's working folder,
// which is wherever the program happened to be started.
QString startFolder(const QString& pattern) {
  for (const QString& folder : {QFileInfo(pattern).path(), lastFolder()})
    if (!folder.isEmpty() && folder != "." && QFileInfo(folder).isAbsolute() &&
        QFileInfo(folder).isDir())
      return folder;
  return QDir::homePath();
}

int runFileDialog(Window* parent, std::string& path, bool save) {
  const ProgramInfo& program = Program();
  const QString start = QString::fromStdString(path);
  // The pattern names the extension: "*.txt" offers and adds "txt".
  QString pattern = QString::fromStdString(program.FilePattern);
  if (isPattern(start)) pattern = QFileInfo(start).fileName();
  const QString suffix = QFileInfo(pattern).suffix().toLower();

  QFileDialog dialog(parent ? parent->Widget() : nullptr, save ? "File Save As" : "File Open");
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

  if (isPattern(start) || start.isEmpty())
    dialog.setDirectory(startFolder(start));
  else
    dialog.selectFile(start);

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 2;
  path = dialog.selectedFiles().front().toStdString();
  rememberFolder(QFileInfo(dialog.selectedFiles().front()).absolutePath());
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
