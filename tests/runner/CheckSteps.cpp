// The steps that look: what a control, a window or the register table shows,
// what is open, and what files hold.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QAccessible>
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
#include "framework/DeviceContext.h"
#include "framework/InputDialog.h"
#include "framework/Surface.h"
#include "framework/TestSeams.h"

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
      // Drawn at the right end of the bar: nearer to it than to the last item on the left.
      bool atRight = false;
      if (bar && bar->actions().contains(action)) {
        const QRect place = bar->actionGeometry(action);
        atRight = place.isValid() && bar->width() - place.right() < place.left() / 2;
      }
      if (action->text() == Arg(step, 1) && atRight == right) return Result::Done;
      found = Quoted(action->text()) + (atRight ? " at the right end" : "");
      return Result::Fail;
    }
    found = "no menu item with this command";
    return Result::Fail;
  }
  if (verb == "menuactive") {
    // The item of the menu bar that the keyboard or the mouse has highlighted.
    if (!ArgCount(step, 1, found)) return Result::Fail;
    QWidget* main = mainWidget();
    auto* bar = main ? main->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    QAction* active = bar ? bar->activeAction() : nullptr;
    if (active && active->text() == Arg(step, 0)) return Result::Done;
    found = active ? Quoted(active->text()) : "no item is highlighted";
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
  if (verb == "caption" || verb == "dialogcaption") {
    // The main window's caption, or that of the window steps act on.
    if (!ArgCount(step, 1, found)) return Result::Fail;
    QWidget* window = verb == "caption" ? mainWidget() : target();
    const QString caption = window ? window->windowTitle() : QString();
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
  if (verb == "named") {
    // named ID "NAME" ["DESCRIPTION"]: what a screen reader reads for the control.
    int id = 0;
    if (!IntArg(step, 0, id, found) || step.args.size() < 2) {
      if (found.empty()) found = "named ID \"NAME\" [\"DESCRIPTION\"]";
      return Result::Fail;
    }
    QWidget* control = FindControl(window, id);
    QAccessibleInterface* iface =
        control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    if (!iface) {
      found = "no control " + std::to_string(id) + " in " + Describe(window).toStdString();
      return Result::Fail;
    }
    const QString name = iface->text(QAccessible::Name);
    const QString description = iface->text(QAccessible::Description);
    if (name == Arg(step, 1) && (step.args.size() < 3 || description == Arg(step, 2)))
      return Result::Done;
    found = Quoted(name) + " " + Quoted(description);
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
  // A running job's abort dialog counts as the window in front.
  if (!modal) modal = abortDialog();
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

namespace {

// Where `drawn` and `fresh` differ, cell by cell and then anywhere else: ""
// when they are the same.
std::string pixelDifference(const QImage& drawn, const QImage& fresh) {
  if (drawn.size() != fresh.size()) return "the surface changed its size";
  const qreal ratio = drawn.devicePixelRatio();
  auto differing = [&](const QRect& logical) {
    const QRect area = QRect(logical.topLeft() * ratio, logical.size() * ratio) & drawn.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        count += drawn.pixel(x, y) != fresh.pixel(x, y);
    return count;
  };
  using namespace penwick::table;
  for (int line = 0; line < kLines; ++line) {
    int left = kVerticalRules[0];
    for (const CellPlace& place : kCells) {
      const QRect cell(QPoint(left + 1, RuleY(line) + 1),
                       QPoint(place.rule - 1, RuleY(line + 1) - 1));
      if (const int n = differing(cell))
        return "line " + std::to_string(line) + " " + place.name + ": " + std::to_string(n) +
               " pixels differ from a fresh paint";
      left = place.rule;
    }
  }
  if (const int n = differing(QRect(QPoint(0, 0), drawn.deviceIndependentSize().toSize())))
    return std::to_string(n) + " pixels outside the cells differ from a fresh paint";
  return {};
}

}  // namespace

Runner::Result Runner::tableChecks(const Step& step, std::string& found, bool& handled) {
  handled = step.verb == "row" || step.verb == "red" || step.verb == "pixels" ||
            step.verb == "spoken";
  if (!handled) return Result::Fail;
  if (step.verb == "pixels") {
    // The table as drawn so far against a fresh paint of the same register at
    // the same scroll position; the fresh paint then stays on the window.
    penwick::MainWindow* main = app_.Main();
    fw::Surface* surface = main ? main->DrawingSurface() : nullptr;
    if (!surface) {
      found = "the main window is not open";
      return Result::Fail;
    }
    { fw::DeviceContext flush = surface->Context(); }
    const QImage drawn = surface->Image().copy();
    surface->Invalidate();
    { fw::DeviceContext paint = surface->Context(); }
    found = pixelDifference(drawn, surface->Image());
    return found.empty() ? Result::Done : Result::Fail;
  }
  if (step.verb == "spoken" && !step.args.empty() && step.args[0].text == "headings")
    return spokenLine(step, -1, found);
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
  if (step.verb == "spoken") return spokenLine(step, line, found);
  if (step.verb == "red") {
    if (!ArgCount(step, 2, found)) return Result::Fail;
    const fw::DrawnText* drawn = fw::seams::TextAt(*surface, penwick::table::kBalanceX, y);
    const bool red = drawn && drawn->Color == QColor(255, 0, 0);
    if (red == (step.args[1].text == "yes")) return Result::Done;
    found = red ? "red" : "not red";
    return Result::Fail;
  }
  if (!ArgCount(step, 8, found)) return Result::Fail;
  std::string shown;
  bool same = true;
  for (std::size_t i = 0; i < std::size(penwick::table::kCells); ++i) {
    const fw::DrawnText* drawn = fw::seams::TextAt(*surface, penwick::table::kCells[i].x, y);
    const QString text = drawn ? withoutTrailingBlanks(drawn->Text) : QString();
    same = same && text == Arg(step, i + 1);
    if (i) shown += ' ';
    shown += Quoted(text);
  }
  if (same) return Result::Done;
  found = shown;
  return Result::Fail;
}

// spoken LINE "CELL"...: the seven cells of a table line as a screen reader
// reads them, through the main window's accessible tree down to the table; a
// cell's description follows its text in parentheses. spoken headings "NAME"...:
// the names of the columns.
Runner::Result Runner::spokenLine(const Step& step, int line, std::string& found) {
  if (!ArgCount(step, 8, found)) return Result::Fail;
  QAccessibleInterface* table =
      FindAccessibleTable(QAccessible::queryAccessibleInterface(mainWidget()));
  if (!table) {
    found = "no accessible table in the main window";
    return Result::Fail;
  }
  QAccessibleTableInterface* cells = table->tableInterface();
  std::string spoken;
  bool same = cells->columnCount() == 7;
  for (int column = 0; column < cells->columnCount(); ++column) {
    QAccessibleInterface* cell = line < 0 ? nullptr : cells->cellAt(line, column);
    QString text = line < 0 ? cells->columnDescription(column)
                   : cell   ? cell->text(QAccessible::Name)
                            : "(no cell)";
    if (cell && !cell->text(QAccessible::Description).isEmpty())
      text += " (" + cell->text(QAccessible::Description) + ")";
    same = same && text == Arg(step, std::size_t(column) + 1);
    if (column) spoken += ' ';
    spoken += Quoted(cells->columnDescription(column)) + "=" + Quoted(text);
  }
  if (same) return Result::Done;
  found = spoken;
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
