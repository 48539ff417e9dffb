#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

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

// `adjust`, when given, changes the dialog once it is set up as usual.
int runFileDialog(Window* parent, std::string& path, bool save,
                  const std::function<void(QFileDialog&)>& adjust = {}) {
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

  if (isPattern(start)) {
    const QString folder = QFileInfo(start).path();
    dialog.setDirectory(folder == "." ? QDir::currentPath() : folder);
  } else if (!start.isEmpty()) {
    dialog.selectFile(start);
  } else {
    dialog.setDirectory(QDir::currentPath());
  }

  if (adjust) adjust(dialog);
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

int FileOpenDialogIn(Window* parent, const std::string& folder, const std::string& typeName,
                     const std::string& pattern, std::string& path) {
  const std::string offered = path;
  return runFileDialog(parent, path, false, [&](QFileDialog& dialog) {
    dialog.setDefaultSuffix({});
    // A name filter is split at blanks: a '?' stands in for each. A bracket
    // stands for itself.
    QString filter = QString::fromStdString(pattern);
    filter.replace('[', "[[]").replace(' ', '?');
    dialog.setNameFilters({QString("%1 (%2)").arg(QString::fromStdString(typeName), filter)});
    dialog.setDirectory(QString::fromStdString(folder));
    if (!offered.empty()) dialog.selectFile(QString::fromStdString(offered));
  });
}

}  // namespace fw
