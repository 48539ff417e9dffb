/*
 * Turns file names into the text shown for them, and a chosen path back into bytes where that text
 * may have lost some. The path is rebuilt from the root: for "/a/b", "a" is looked up in "/", then
 * "b" in "/" plus the bytes found for "a", so each lookup depends on the one before. The dialog
 * uses the result to decide whether Qt can find the file itself.
 */
#include "PathBytes.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace fw {
namespace {

// The entry of `folder` shown as `shown`: its bytes when exactly one name
// there shows so, else the text as UTF-8.
std::string EntryBytes(const std::string& folder, const QString& shown) {
  std::string utf8 = QFile::encodeName(shown).toStdString();
  struct stat info {};
  // lstat rather than stat, so that a symbolic link counts as an entry even when its target is
  // gone.
  if (::lstat((folder + utf8).c_str(), &info) == 0) return utf8;
  DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir) return utf8;
  std::string found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (QFile::decodeName(entry->d_name) != shown) continue;
    found = entry->d_name;
    ++matches;
  }
  ::closedir(dir);
  // Several names can show alike; none is picked then, as it could be the wrong file.
  return matches == 1 ? found : utf8;
}

}  // namespace

QString ShownPath(const std::string& bytes) {
  return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::string ChosenPathBytes(const QString& chosen, const std::string& offered) {
  if (chosen == ShownPath(offered)) return offered;
  if (!chosen.startsWith('/')) return QFile::encodeName(chosen).toStdString();
  std::string path;
  for (const QString& part : chosen.split('/', Qt::SkipEmptyParts)) {
    path += '/';
    path += EntryBytes(path, part);
  }
  return path.empty() ? "/" : path;
}

void PathBytesDialog::accept() {
  const QStringList chosen = selectedFiles();
  const std::string bytes = chosen.size() == 1 ? ChosenPathBytes(chosen.front(), offered_) : "";
  struct stat info {};
  // Holds only for an existing non-folder whose bytes differ from the encoded text; folders, new
  // names and multiple selections go to Qt.
  const bool byItsBytes = !bytes.empty() &&
                          bytes != QFile::encodeName(chosen.front()).toStdString() &&
                          ::stat(bytes.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
  if (!byItsBytes) {
    QFileDialog::accept();
    return;
  }
  if (acceptMode() == AcceptSave &&
      QMessageBox::warning(this, windowTitle(),
                           tr("%1 already exists.\nDo you want to replace it?")
                               .arg(QFileInfo(chosen.front()).fileName()),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  // Past QFileDialog's own look, which goes by the shown name and finds nothing.
  QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace fw
