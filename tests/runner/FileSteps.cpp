// The steps that make, change and read files, also once the application has
// ended: what a file holds line by line, whether it is there, and the awkward
// conditions a save or an open must meet (modes, FIFOs, links, size limits).
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

#include "ScenarioRunner.h"
#include "StepSupport.h"

namespace scenario {
namespace {

// The file's lines, each of which must end in CR LF; false when it cannot be read.
bool FileLines(const QString& path, QStringList& lines, std::string& found) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    found = "cannot read " + path.toStdString() + ": " + file.errorString().toStdString();
    return false;
  }
  const QString content = QString::fromUtf8(file.readAll());
  lines = content.split("\r\n");
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  return true;
}

bool WriteFile(const QString& path, const char* data, qint64 size, std::string& found) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data, size) == size)
    return true;
  found = file.errorString().toStdString();
  return false;
}

}  // namespace

// fileline "PATH" N "TEXT": line N (from 1) of the file.
Runner::Result Runner::OnFileline(const Step& step, std::string& found) {
  QStringList lines;
  int n = 0;
  if (!FileLines(Arg(step, 0), lines, found) || !IntArg(step, 1, n, found)) return Result::Fail;
  if (n < 1 || n > lines.size()) {
    found = "the file has " + std::to_string(lines.size()) + " lines";
    return Result::Fail;
  }
  if (lines[n - 1] == Arg(step, 2)) return Result::Done;
  found = Quoted(lines[n - 1]);
  return Result::Fail;
}

// filelines "PATH" N: the file has N lines.
Runner::Result Runner::OnFilelines(const Step& step, std::string& found) {
  QStringList lines;
  int n = 0;
  if (!FileLines(Arg(step, 0), lines, found) || !IntArg(step, 1, n, found)) return Result::Fail;
  if (lines.size() == n) return Result::Done;
  found = std::to_string(lines.size()) + " lines ended by CR LF";
  return Result::Fail;
}

// nofile "PATH": there is no such file; a name with a * stands for every name
// it matches (hidden ones too).
Runner::Result Runner::OnNofile(const Step& step, std::string& found) {
  const QString path = Arg(step, 0);
  const QFileInfo info(path);
  const QStringList matches =
      path.contains('*')
          ? info.dir().entryList({info.fileName()}, QDir::AllEntries | QDir::Hidden | QDir::System)
          : QStringList();
  if (!path.contains('*') ? !QFile::exists(path) : matches.isEmpty()) return Result::Done;
  found = matches.isEmpty() ? "the file exists" : "there is " + matches.first().toStdString();
  return Result::Fail;
}

// writefile "PATH" "CONTENT"
Runner::Result Runner::OnWritefile(const Step& step, std::string& found) {
  const std::string& content = step.Args[1].Text;
  return WriteFile(Arg(step, 0), content.data(), qint64(content.size()), found) ? Result::Done
                                                                                : Result::Fail;
}

// fixture NAME: a file from the fixtures folder beside the scenario, copied into HOME.
Runner::Result Runner::OnFixture(const Step& step, std::string& found) {
  const auto it = fixtures_.find(Arg(step, 0));
  if (it == fixtures_.end()) {
    found = "no fixture of that name";
    return Result::Fail;
  }
  return WriteFile(Arg(step, 0), it->second.constData(), it->second.size(), found) ? Result::Done
                                                                                   : Result::Fail;
}

// screenshot NAME: the window steps act on, as a PNG into the folder
// PENWICK_SCREENSHOTS names, else into HOME, which goes with the run.
Runner::Result Runner::OnScreenshot(const Step& step, std::string& found) {
  QWidget* window = Target();
  if (!window) {
    found = "no window to take";
    return Result::Fail;
  }
  const QString folder = qEnvironmentVariable("PENWICK_SCREENSHOTS", QDir::homePath());
  const QString file = QDir(folder).absoluteFilePath(QFileInfo(Arg(step, 0)).fileName());
  // A pop-up open over the window (a completion list, a menu) is part of what
  // the user sees: drawn where it stands, the picture grown to hold it.
  QPixmap picture = window->grab();
  if (QWidget* popup = QApplication::activePopupWidget()) {
    const QPoint at = popup->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
    const QRect whole = QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize())
                            .united(QRect(at, popup->size()));
    QPixmap both(whole.size() * picture.devicePixelRatio());
    both.setDevicePixelRatio(picture.devicePixelRatio());
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawPixmap(-whole.topLeft(), picture);
    painter.drawPixmap(at - whole.topLeft(), popup->grab());
    painter.end();
    picture = both;
  }
  if (picture.save(file)) return Result::Done;
  found = "cannot write " + file.toStdString();
  return Result::Fail;
}

Runner::Result Runner::OnMkdir(const Step& step, std::string& found) {
  if (QDir().mkpath(Arg(step, 0))) return Result::Done;
  found = "cannot mkdir " + step.Args[0].Text;
  return Result::Fail;
}

Runner::Result Runner::OnRemove(const Step& step, std::string& found) {
  if (QFile::remove(Arg(step, 0))) return Result::Done;
  found = "cannot remove " + step.Args[0].Text;
  return Result::Fail;
}

// chmod "PATH" MODE, the mode in octal.
Runner::Result Runner::OnChmod(const Step& step, std::string& found) {
  bool ok = false;
  const int mode = Arg(step, 1).toInt(&ok, 8);
  if (ok && ::chmod(step.Args[0].Text.c_str(), static_cast<mode_t>(mode)) == 0) return Result::Done;
  found = ok ? "cannot change the mode of " + step.Args[0].Text : "chmod \"PATH\" MODE";
  return Result::Fail;
}

Runner::Result Runner::OnMkfifo(const Step& step, std::string& found) {
  if (::mkfifo(step.Args[0].Text.c_str(), 0600) == 0) return Result::Done;
  found = std::string("cannot make the FIFO: ") + std::strerror(errno);
  return Result::Fail;
}

// symlink "TARGET" "PATH": PATH becomes a link to TARGET, which need not exist.
Runner::Result Runner::OnSymlink(const Step& step, std::string& found) {
  if (::symlink(step.Args[0].Text.c_str(), step.Args[1].Text.c_str()) == 0) return Result::Done;
  found = std::string("cannot make the link: ") + std::strerror(errno);
  return Result::Fail;
}

// bigfile "PATH" MEGABYTES "FIRST LINE": the line, then that many megabytes of
// one line of binary garbage (every byte value but LF).
Runner::Result Runner::OnBigfile(const Step& step, std::string& found) {
  int megabytes = 0;
  if (!IntArg(step, 1, megabytes, found)) return Result::Fail;
  QFile file(Arg(step, 0));
  QByteArray chunk(1 << 20, '\0');
  for (int i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i % 255 == 10 ? 11 : i % 255);
  bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(step.Args[2].Text.data(), qint64(step.Args[2].Text.size())) >= 0;
  for (int i = 0; ok && i < megabytes; ++i) ok = file.write(chunk) == chunk.size();
  if (ok) return Result::Done;
  found = file.errorString().toStdString();
  return Result::Fail;
}

// filesizelimit "BYTES": the largest file this process may write from now
// on; "none" lifts it again (only the soft limit is set, so it can be).
Runner::Result Runner::OnFilesizelimit(const Step& step, std::string& found) {
  const QString bytes = Arg(step, 0);
  rlimit limit{};
  bool ok = ::getrlimit(RLIMIT_FSIZE, &limit) == 0;
  const qulonglong size = bytes == "none" ? 0 : bytes.toULongLong(&ok);
  limit.rlim_cur = bytes == "none" ? limit.rlim_max : static_cast<rlim_t>(size);
  if (ok && ::setrlimit(RLIMIT_FSIZE, &limit) == 0) return Result::Done;
  found =
      ok ? std::string("cannot set the limit: ") + std::strerror(errno) : "filesizelimit \"BYTES\"";
  return Result::Fail;
}

// copyfile "FROM" "TO"
Runner::Result Runner::OnCopyfile(const Step& step, std::string& found) {
  QFile from(Arg(step, 0));
  if (!from.open(QIODevice::ReadOnly)) {
    found = from.errorString().toStdString();
    return Result::Fail;
  }
  const QByteArray bytes = from.readAll();
  return WriteFile(Arg(step, 1), bytes.constData(), bytes.size(), found) ? Result::Done
                                                                         : Result::Fail;
}

// samefile "A" "B": the two files hold the same bytes.
Runner::Result Runner::OnSamefile(const Step& step, std::string& found) {
  QFile first(Arg(step, 0));
  if (!first.open(QIODevice::ReadOnly)) {
    found = first.errorString().toStdString();
    return Result::Fail;
  }
  QFile second(Arg(step, 1));
  if (second.open(QIODevice::ReadOnly) && second.readAll() == first.readAll()) return Result::Done;
  found = "the files differ";
  return Result::Fail;
}

}  // namespace scenario
