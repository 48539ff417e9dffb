// The steps that look: what a control, a window or the register table shows,
// what is open, and what files hold.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QScrollBar>

#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "UiProbe.h"
#include "app/MainWindow.h"
#include "app/PenwickApplication.h"
#include "app/RegisterTable.h"
#include "framework/Controls.h"
#include "framework/InputDialog.h"
#include "framework/Surface.h"

namespace scenario {
namespace {

QString withoutTrailingBlanks(QString text) {
  while (text.endsWith(' ')) text.chop(1);
  return text;
}

std::string listText(const QStringList& items) {
  std::string out;
  for (const QString& item : items) {
    if (!out.empty()) out += ' ';
    out += Quoted(item);
  }
  return out.empty() ? "no items" : out;
}

// The file's lines, each of which must end in CR LF; false when it cannot be read.
bool fileLines(const QString& path, QStringList& lines, std::string& found) {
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

}  // namespace

Runner::Result Runner::checks(const Step& step, std::string& found, bool& handled) {
  handled = true;
  const std::string& verb = step.verb;
  if (verb == "helpwindows") {
    int n = 0;
    if (!IntArg(step, 0, n, found)) return Result::Fail;
    const auto open = static_cast<int>(app_.ModelessWindows().size());
    if (open == n) return Result::Done;
    found = std::to_string(open) + " help windows are open";
    return Result::Fail;
  }
  if (verb == "menutext") {
    // The text of the menu item of command N, and "right" when it stands at the
    // right end of the menu bar.
    int command = 0;
    if (!IntArg(step, 0, command, found) || step.args.size() < 2) {
      if (found.empty()) found = "menutext N \"TEXT\" [right]";
      return Result::Fail;
    }
    const bool right = step.args.size() > 2 && step.args[2].text == "right";
    QWidget* main = mainWidget();
    for (QAction* action : main ? main->findChildren<QAction*>() : QList<QAction*>{}) {
      if (!action->data().isValid() || action->data().toInt() != command) continue;
      auto* bar = main->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
      const bool atRight = bar && bar->cornerWidget(Qt::TopRightCorner) &&
                           bar->cornerWidget(Qt::TopRightCorner)->actions().contains(action);
      if (action->text() == Arg(step, 1) && atRight == right) return Result::Done;
      found = Quoted(action->text()) + (atRight ? " at the right end" : "");
      return Result::Fail;
    }
    found = "no menu item with this command";
    return Result::Fail;
  }
  if (verb == "shown") {
    // Whether the main window is on the screen.
    if (!ArgCount(step, 1, found)) return Result::Fail;
    const bool shown = mainWidget() && mainWidget()->isVisible();
    if (shown == (step.args[0].text == "yes")) return Result::Done;
    found = shown ? "the main window is shown" : "the main window is not shown";
    return Result::Fail;
  }
  if (verb == "caption") {
    if (!ArgCount(step, 1, found)) return Result::Fail;
    const QString caption = mainWidget() ? mainWidget()->windowTitle() : QString();
    if (caption == Arg(step, 0)) return Result::Done;
    found = Quoted(caption);
    return Result::Fail;
  }
  if (verb == "position") {
    int n = 0;
    if (!IntArg(step, 0, n, found)) return Result::Fail;
    auto* bar = mainWidget() ? mainWidget()->findChild<QScrollBar*>() : nullptr;
    const int position = bar ? bar->sliderPosition() : -1;
    if (position == n) return Result::Done;
    found = "position " + std::to_string(position);
    return Result::Fail;
  }

  QWidget* window = target();
  if (verb == "value") {
    if (!ArgCount(step, 1, found)) return Result::Fail;
    QWidget* field = NameField(window);
    if (!field) {
      found = "no input or file dialog: " + Describe(window).toStdString();
      return Result::Fail;
    }
    const QString value = ControlText(field);
    if (value == Arg(step, 0)) return Result::Done;
    found = Quoted(value);
    return Result::Fail;
  }
  if (verb == "text" || verb == "items" || verb == "selected") {
    int id = 0;
    if (!IntArg(step, 0, id, found)) return Result::Fail;
    QWidget* control = FindControl(window, id);
    if (!control) {
      found = "no control " + std::to_string(id) + " in " + Describe(window).toStdString();
      return Result::Fail;
    }
    if (verb == "text") {
      if (!ArgCount(step, 2, found)) return Result::Fail;
      const QString text = ControlText(control);
      if (text == Arg(step, 1)) return Result::Done;
      found = Quoted(text);
      return Result::Fail;
    }
    if (verb == "selected") {
      if (!ArgCount(step, 2, found)) return Result::Fail;
      const QString selected = SelectedItem(control);
      if (selected == Arg(step, 1)) return Result::Done;
      found = selected.isEmpty() ? "nothing selected" : Quoted(selected);
      return Result::Fail;
    }
    QStringList items;
    if (!ControlItems(control, items)) {
      found = "control " + std::to_string(id) + " is no list or combo box";
      return Result::Fail;
    }
    QStringList wanted;
    for (std::size_t i = 1; i < step.args.size(); ++i) wanted << Arg(step, i);
    if (items == wanted) return Result::Done;
    found = listText(items);
    return Result::Fail;
  }
  handled = false;
  return Result::Fail;
}

Runner::Result Runner::expects(const Step& step, std::string& found, bool& handled) {
  handled = step.verb == "expect";
  if (!handled) return Result::Fail;
  if (step.args.empty()) {
    found = "expect what?";
    return Result::Fail;
  }
  const std::string what = step.args[0].text;
  QWidget* modal = ActiveModal();
  found = idle() || modal ? Describe(modal).toStdString() : "a command still running";
  if (what == "ended") {
    found = "the application is still running (" + found + ")";
    return Result::Wait;
  }
  if (what == "main") return idle() && !modal ? Result::Done : Result::Wait;
  if (what == "dialog") {
    if (step.args.size() != 2) {
      found = "expect dialog NAME";
      return Result::Fail;
    }
    return modal && TemplateOf(modal).compare(Arg(step, 1), Qt::CaseInsensitive) == 0
               ? Result::Done
               : Result::Wait;
  }
  if (what == "input" || what == "message") {
    if (step.args.size() != 3) {
      found = "expect " + what + " \"...\" \"...\"";
      return Result::Fail;
    }
    if (what == "input") {
      const bool ok = modal && IsInputDialog(modal) && modal->windowTitle() == Arg(step, 1) &&
                      ControlText(FindControl(modal, fw::kInputPromptId)) == Arg(step, 2);
      return ok ? Result::Done : Result::Wait;
    }
    const bool ok = modal && IsMessageBox(modal) && MessageText(modal) == Arg(step, 1) &&
                    MessageCaption(modal) == Arg(step, 2);
    return ok ? Result::Done : Result::Wait;
  }
  found = "expect dialog, input, message, main or ended";
  return Result::Fail;
}

Runner::Result Runner::tableChecks(const Step& step, std::string& found, bool& handled) {
  handled = step.verb == "row" || step.verb == "red";
  if (!handled) return Result::Fail;
  int line = 0;
  if (!IntArg(step, 0, line, found)) return Result::Fail;
  if (line < 0 || line >= penwick::table::kLines) {
    found = "table lines are 0 to 5";
    return Result::Fail;
  }
  penwick::MainWindow* main = app_.Main();
  fw::Surface* surface = main ? main->DrawingSurface() : nullptr;
  if (!surface) {
    found = "the main window is not open";
    return Result::Fail;
  }
  const int y = penwick::table::LineY(line);
  if (step.verb == "red") {
    if (!ArgCount(step, 2, found)) return Result::Fail;
    const fw::DrawnText* drawn = surface->TextAt(penwick::table::kBalanceX, y);
    const bool red = drawn && drawn->color == QColor(255, 0, 0);
    if (red == (step.args[1].text == "yes")) return Result::Done;
    found = red ? "red" : "not red";
    return Result::Fail;
  }
  if (!ArgCount(step, 8, found)) return Result::Fail;
  std::string shown;
  bool same = true;
  for (std::size_t i = 0; i < std::size(penwick::table::kCells); ++i) {
    const fw::DrawnText* drawn = surface->TextAt(penwick::table::kCells[i].x, y);
    const QString text = drawn ? withoutTrailingBlanks(drawn->text) : QString();
    same = same && text == Arg(step, i + 1);
    if (i) shown += ' ';
    shown += Quoted(text);
  }
  if (same) return Result::Done;
  found = shown;
  return Result::Fail;
}

Runner::Result Runner::fileSteps(const Step& step, std::string& found, bool& handled) {
  const std::string& verb = step.verb;
  handled = verb == "fileline" || verb == "filelines" || verb == "nofile" || verb == "writefile" ||
            verb == "fixture" || verb == "screenshot" || verb == "mkdir" || verb == "remove" ||
            verb == "chmod" || verb == "mkfifo" || verb == "symlink" || verb == "bigfile" ||
            verb == "filesizelimit" || verb == "copyfile" || verb == "samefile";
  if (!handled || step.args.empty()) {
    if (handled) found = "which file?";
    return Result::Fail;
  }
  const QString path = Arg(step, 0);
  if (verb == "nofile") {
    // A name with a * stands for every name it matches (hidden ones too).
    const QFileInfo info(path);
    const QStringList matches =
        path.contains('*') ? info.dir().entryList({info.fileName()},
                                                  QDir::AllEntries | QDir::Hidden | QDir::System)
                           : QStringList();
    if (!path.contains('*') ? !QFile::exists(path) : matches.isEmpty()) return Result::Done;
    found = matches.isEmpty() ? "the file exists" : "there is " + matches.first().toStdString();
    return Result::Fail;
  }
  if (verb == "chmod") {
    // chmod "PATH" MODE, the mode in octal.
    bool ok = false;
    const int mode = step.args.size() == 2 ? Arg(step, 1).toInt(&ok, 8) : 0;
    if (ok && ::chmod(path.toLocal8Bit().constData(), static_cast<mode_t>(mode)) == 0)
      return Result::Done;
    found = ok ? "cannot change the mode of " + path.toStdString() : "chmod \"PATH\" MODE";
    return Result::Fail;
  }
  if (verb == "mkfifo") {
    if (::mkfifo(path.toLocal8Bit().constData(), 0600) == 0) return Result::Done;
    found = std::string("cannot make the FIFO: ") + std::strerror(errno);
    return Result::Fail;
  }
  if (verb == "symlink") {
    // symlink "TARGET" "PATH": PATH becomes a link to TARGET, which need not exist.
    if (!ArgCount(step, 2, found)) return Result::Fail;
    if (::symlink(path.toLocal8Bit().constData(), Arg(step, 1).toLocal8Bit().constData()) == 0)
      return Result::Done;
    found = std::string("cannot make the link: ") + std::strerror(errno);
    return Result::Fail;
  }
  if (verb == "bigfile") {
    // bigfile "PATH" MEGABYTES "FIRST LINE": the line, then that many megabytes of
    // one line of binary garbage (every byte value but LF).
    int megabytes = 0;
    if (!ArgCount(step, 3, found) || !IntArg(step, 1, megabytes, found)) return Result::Fail;
    QFile file(path);
    QByteArray chunk(1 << 20, '\0');
    for (int i = 0; i < chunk.size(); ++i)
      chunk[i] = static_cast<char>(i % 255 == 10 ? 11 : i % 255);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(step.args[2].text.data(), qint64(step.args[2].text.size())) >= 0;
    for (int i = 0; ok && i < megabytes; ++i) ok = file.write(chunk) == chunk.size();
    if (ok) return Result::Done;
    found = file.errorString().toStdString();
    return Result::Fail;
  }
  if (verb == "filesizelimit") {
    // filesizelimit "BYTES": the largest file this process may write from now
    // on; "none" lifts it again (only the soft limit is set, so it can be).
    rlimit limit{};
    bool ok = ::getrlimit(RLIMIT_FSIZE, &limit) == 0;
    const qulonglong bytes = path == "none" ? 0 : path.toULongLong(&ok);
    limit.rlim_cur = path == "none" ? limit.rlim_max : static_cast<rlim_t>(bytes);
    if (ok && ::setrlimit(RLIMIT_FSIZE, &limit) == 0) return Result::Done;
    found = ok ? std::string("cannot set the limit: ") + std::strerror(errno)
               : "filesizelimit \"BYTES\"";
    return Result::Fail;
  }
  if (verb == "copyfile" || verb == "samefile") {
    // copyfile "FROM" "TO"; samefile "A" "B": the two files hold the same bytes.
    if (!ArgCount(step, 2, found)) return Result::Fail;
    QFile from(path);
    if (!from.open(QIODevice::ReadOnly)) {
      found = from.errorString().toStdString();
      return Result::Fail;
    }
    const QByteArray bytes = from.readAll();
    QFile other(Arg(step, 1));
    if (verb == "copyfile") {
      if (other.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
          other.write(bytes) == bytes.size())
        return Result::Done;
      found = other.errorString().toStdString();
      return Result::Fail;
    }
    if (other.open(QIODevice::ReadOnly) && other.readAll() == bytes) return Result::Done;
    found = "the files differ";
    return Result::Fail;
  }
  if (verb == "mkdir" || verb == "remove") {
    const bool ok = verb == "mkdir" ? QDir().mkpath(path) : QFile::remove(path);
    if (ok) return Result::Done;
    found = "cannot " + verb + " " + path.toStdString();
    return Result::Fail;
  }
  if (verb == "writefile") {
    if (!ArgCount(step, 2, found)) return Result::Fail;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(step.args[1].text.data(), qint64(step.args[1].text.size())) >= 0)
      return Result::Done;
    found = file.errorString().toStdString();
    return Result::Fail;
  }
  if (verb == "fixture") {
    // A file from the fixtures folder beside the scenario, copied into HOME.
    const auto it = fixtures_.find(path);
    QFile file(path);
    if (it != fixtures_.end() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(it->second) == it->second.size())
      return Result::Done;
    found = it == fixtures_.end() ? "no fixture of that name" : file.errorString().toStdString();
    return Result::Fail;
  }
  if (verb == "screenshot") {
    QWidget* window = target();
    if (!window) {
      found = "no window to take";
      return Result::Fail;
    }
    // Into the folder PENWICK_SCREENSHOTS names, else into HOME, which goes with the run.
    const QString folder = qEnvironmentVariable("PENWICK_SCREENSHOTS", QDir::homePath());
    const QString file = QDir(folder).absoluteFilePath(QFileInfo(path).fileName());
    if (window->grab().save(file)) return Result::Done;
    found = "cannot write " + file.toStdString();
    return Result::Fail;
  }
  QStringList lines;
  if (!fileLines(path, lines, found)) return Result::Fail;
  if (verb == "filelines") {
    int n = 0;
    if (!IntArg(step, 1, n, found)) return Result::Fail;
    if (lines.size() == n) return Result::Done;
    found = std::to_string(lines.size()) + " lines ended by CR LF";
    return Result::Fail;
  }
  int n = 0;
  if (!ArgCount(step, 3, found) || !IntArg(step, 1, n, found)) return Result::Fail;
  if (n < 1 || n > lines.size()) {
    found = "the file has " + std::to_string(lines.size()) + " lines";
    return Result::Fail;
  }
  if (lines[n - 1] == Arg(step, 2)) return Result::Done;
  found = Quoted(lines[n - 1]);
  return Result::Fail;
}

}  // namespace scenario
