/*
 * Turns the arguments of a step into numbers, command numbers and control ids, and words what a
 * report says when that fails. CommandArg and ControlArg look up a text that is no number as a
 * name and leave the rest to IntArg; on failure they return false with the reason in `found`.
 * SetScriptPath has to run before the others, because fixture paths and the notes of names are
 * built from the path it keeps. The last two functions serve steps that wait for a window: one
 * asks for it to become active, the other tells what is active instead.
 */
#include "StepSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QVariant>
#include <QWindow>

#include "UiProbe.h"

namespace scenario {

std::string Quoted(const QString& text) {
  QString out = "\"";
  // One pass over the text, so the backslashes added here are not escaped again; control
  // characters other than these three go out as they are.
  for (QChar c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '"')
      out += "\\\"";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return (out + "\"").toStdString();
}

bool IntArg(const Step& step, std::size_t i, int& value, std::string& found) {
  if (i >= step.Args.size()) {
    found = "a number is missing";
    return false;
  }
  bool ok = false;
  // On failure toInt gives 0, so `value` is overwritten even when the result is false.
  value = QString::fromStdString(step.Args[i].Text).toInt(&ok);
  if (!ok) found = "not a number: " + step.Args[i].Text;
  return ok;
}

namespace {

// main sets this before it forks, so a child started after a `kill` step has it too.
std::string gScriptPath;

// The buttons of message boxes and file dialogs, which no template names.
constexpr std::pair<const char*, int> kStandardButtons[] = {
    {"OK", 1}, {"Cancel", 2}, {"Yes", 6}, {"No", 7}};

// With PENWICK_SCENARIO_NAMES set, a number that has a name is noted there
// (file, line, argument, name), for scripts/name-scenarios.py to write in.
void NoteName(const Step& step, std::size_t i, const QString& name) {
  const QByteArray notes = qgetenv("PENWICK_SCENARIO_NAMES");
  if (notes.isEmpty() || name.isEmpty()) return;
  QFile file(QString::fromLocal8Bit(notes));
  if (!file.open(QIODevice::Append)) return;
  file.write(
      (gScriptPath + "\t" + std::to_string(step.Line) + "\t" + std::to_string(i) + "\t").c_str());
  file.write(name.toUtf8() + "\n");
}

bool IsNumber(const std::string& text) {
  bool ok = false;
  QString::fromStdString(text).toInt(&ok);
  return ok;
}

}  // namespace

void SetScriptPath(std::string path) {
  // The variable wins over `path`, and so also decides in which folder FixturePath looks.
  const QByteArray source = qgetenv("PENWICK_SCENARIO_SOURCE");
  gScriptPath = source.isEmpty() ? std::move(path) : source.toStdString();
}

std::string FixturePath(const std::string& name) {
  // "tests/a.txt" gives "tests/fixtures/NAME"; a path without a slash gives "./fixtures/NAME".
  const std::size_t slash = gScriptPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : gScriptPath.substr(0, slash);
  return folder + "/fixtures/" + name;
}

const std::vector<std::pair<const char*, int>>& CommandNames() {
  static const std::vector<std::pair<const char*, int>> kNames = {
#include "CommandNames.inc"
  };
  return kNames;
}

bool CommandArg(const Step& step, std::size_t i, int& command, std::string& found) {
  // A missing argument skips the name lookup, so that IntArg reports it.
  if (i < step.Args.size() && !IsNumber(step.Args[i].Text)) {
    for (const auto& [name, number] : CommandNames())
      if (step.Args[i].Text == name) {
        command = number;
        return true;
      }
    found = "no command named " + step.Args[i].Text;
    return false;
  }
  // A number is taken as it stands, even when no command name has it.
  if (!IntArg(step, i, command, found)) return false;
  for (const auto& [name, number] : CommandNames())
    if (number == command) NoteName(step, i, name);
  return true;
}

bool ControlArg(const Step& step, std::size_t i, QWidget* window, int& id, std::string& found) {
  if (i < step.Args.size() && !IsNumber(step.Args[i].Text)) {
    const QString wanted = QString::fromStdString(step.Args[i].Text);
    if (window)
      for (QWidget* child : window->findChildren<QWidget*>())
        if (child->property("fwControlName").toString() == wanted && child->isVisible()) {
          id = child->property("fwControlId").toInt();
          return true;
        }
    // A standard name counts only while no visible control of the window has its number: "OK"
    // gives 1 unless a control with id 1 is shown.
    for (const auto& [name, number] : kStandardButtons)
      if (wanted == name && window && !FindControl(window, number)) {
        id = number;
        return true;
      }
    found = "no control named " + step.Args[i].Text;
    return false;
  }
  if (!IntArg(step, i, id, found)) return false;
  if (QWidget* control = FindControl(window, id)) {
    NoteName(step, i, control->property("fwControlName").toString());
  } else {
    for (const auto& [name, number] : kStandardButtons)
      if (number == id) NoteName(step, i, name);
  }
  return true;
}

bool ArgCount(const Step& step, std::size_t count, std::string& found) {
  if (step.Args.size() == count) return true;
  found =
      "expected " + std::to_string(count) + " arguments, found " + std::to_string(step.Args.size());
  return false;
}

void AskToActivate(QWidget* window) {
  if (!window) return;
  if (QGuiApplication::platformName() != "wayland") {
    window->activateWindow();
    return;
  }
  // As a user clicks on the window: the compositor focuses it, asked over
  // its own IPC (SWAYSOCK). A step waits for it, and asks again now and then.
  static QElapsedTimer lastAsked;
  // The 250 ms count for all windows together, so a request for another window within that time is
  // dropped and the caller has to ask again.
  if (lastAsked.isValid() && lastAsked.elapsed() < 250) return;
  lastAsked.start();
  // The title is matched as a pattern: escaping keeps a dot from matching any character, and ^ and
  // $ keep out longer titles that contain this one.
  const QString title = QRegularExpression::escape(window->windowTitle()).replace('"', "\\\"");
  QProcess::execute("swaymsg", {"-q", QString("[title=\"^%1$\"] focus").arg(title)});
}

std::string NotYetActive(QWidget* window) {
  auto name = [](const QWidget* widget) {
    return widget ? "\"" + widget->windowTitle() + "\"" : QString("none");
  };
  const QWindow* focus = QGuiApplication::focusWindow();
  // One arg call fills all four places at once, so a "%2" inside a window title is not taken for a
  // place.
  return QString("the window %1 does not become active (active: %2; focus window: %3; %4)")
      .arg(name(window), name(QApplication::activeWindow()),
           focus ? "\"" + focus->title() + "\"" : QString("none"),
           window && window->isActiveWindow() ? "active to the platform"
                                              : "not active to the platform")
      .toStdString();
}

}  // namespace scenario
