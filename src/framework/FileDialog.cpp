#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "PathBytes.h"
#include "ProgramInfo.h"
#include "Window.h"

namespace fw {
namespace {

// A pattern as programs pass them, "*.txt": a bare "*." and an extension,
// alone or after the folder to start in. A chosen path is never one, though
// the file's name may hold '*' or '?'.
bool IsPattern(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  if (!name.startsWith("*.")) return false;
  const QString extension = name.mid(2);
  return !extension.isEmpty() && !extension.contains(QRegularExpression("[*?/\\[]"));
}

// The folder last chosen in, kept in the user's settings from one run to the next.
constexpr const char* kLastFolderKey = "FileDialog/LastFolder";

QString LastFolder() {
  const ProgramInfo& program = Program();
  if (program.Name.empty()) return {};
  const QString name = QString::fromStdString(program.Name);
  return QSettings(name, name).value(kLastFolderKey).toString();
}

void RememberFolder(const QString& folder) {
  const ProgramInfo& program = Program();
  if (program.Name.empty()) return;
  const QString name = QString::fromStdString(program.Name);
  QSettings(name, name).setValue(kLastFolderKey, folder);
}

// Where a dialog on a pattern starts: the pattern's own folder, else the one
// last chosen in, else the home folder; never the process's working folder,
// which is wherever the program happened to be started.
QString StartFolder(const QString& pattern) {
  for (const QString& folder : {QFileInfo(pattern).path(), LastFolder()})
    if (!folder.isEmpty() && folder != "." && QFileInfo(folder).isAbsolute() &&
        QFileInfo(folder).isDir())
      return folder;
  return QDir::homePath();
}

// "Notes (*.nte *.NTE)": each pattern in lower case, then each in capitals.
QString FilterText(const FileType& type) {
  const QStringList patterns = QString::fromStdString(type.Patterns).split(' ', Qt::SkipEmptyParts);
  QStringList shown;
  for (const QString& pattern : patterns) shown << pattern.toLower();
  for (const QString& pattern : patterns) shown << pattern.toUpper();
  return QString("%1 (%2)").arg(QString::fromStdString(type.Name), shown.join(' '));
}

// The extension a typed name gets under `type`: its first pattern's.
QString SuffixOf(const FileType& type) {
  const QString first =
      QString::fromStdString(type.Patterns).section(' ', 0, 0, QString::SectionSkipEmpty);
  const QString suffix = QFileInfo(first).suffix().toLower();
  return suffix.contains('*') ? QString() : suffix;
}

int RunFileDialog(Window* parent, std::string& path, bool save, const std::vector<FileType>& types,
                  int* chosen, const std::string& caption) {
  const QString start = ShownPath(path);
  const QString title = caption.empty() ? QString(save ? "File Save As" : "File Open")
                                        : QString::fromStdString(caption);
  PathBytesDialog dialog(parent ? parent->Widget() : nullptr, title, path);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProperty("fwTemplate", save ? kFileSaveTemplate : kFileOpenTemplate);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const FileType& type : types)
    if (!type.Patterns.empty()) filters << FilterText(type);
  dialog.setNameFilters(filters << "All files (*)");
  const auto suffixFor = [&](const QString& filter) {
    const qsizetype index = filters.indexOf(filter);
    return index >= 0 && index < qsizetype(types.size()) ? SuffixOf(types[std::size_t(index)])
                                                         : QString();
  };
  dialog.setDefaultSuffix(suffixFor(filters.front()));
  QObject::connect(&dialog, &QFileDialog::filterSelected,
                   [&](const QString& filter) { dialog.setDefaultSuffix(suffixFor(filter)); });

  if (IsPattern(start) || start.isEmpty())
    dialog.setDirectory(StartFolder(start));
  else
    dialog.selectFile(start);

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 2;
  path = ChosenPathBytes(dialog.selectedFiles().front(), path);
  RememberFolder(QFileInfo(dialog.selectedFiles().front()).absolutePath());
  if (chosen) {
    const qsizetype index = filters.indexOf(dialog.selectedNameFilter());
    *chosen = index >= 0 && index < qsizetype(types.size()) ? int(index) : -1;
  }
  return 1;
}

// The program's one type; a pattern the caller passes names the extension instead.
std::vector<FileType> ProgramTypes(const std::string& path) {
  const ProgramInfo& program = Program();
  const QString start = QString::fromStdString(path);
  std::string pattern = program.FilePattern;
  if (IsPattern(start)) pattern = QFileInfo(start).fileName().toStdString();
  return {FileType{program.FileTypeName, pattern}};
}

}  // namespace

int FileOpenDialog(Window* parent, std::string& path) {
  return RunFileDialog(parent, path, false, ProgramTypes(path), nullptr, {});
}
int FileSaveDialog(Window* parent, std::string& path) {
  return RunFileDialog(parent, path, true, ProgramTypes(path), nullptr, {});
}
int FileOpenDialog(Window* parent, std::string& path, const std::vector<FileType>& types,
                   int* chosen, const std::string& caption) {
  return RunFileDialog(parent, path, false, types, chosen, caption);
}
int FileSaveDialog(Window* parent, std::string& path, const std::vector<FileType>& types,
                   int* chosen, const std::string& caption) {
  return RunFileDialog(parent, path, true, types, chosen, caption);
}

}  // namespace fw
