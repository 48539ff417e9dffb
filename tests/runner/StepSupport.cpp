#include "StepSupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

namespace scenario {

std::string Quoted(const QString& text) {
  QString out = "\"";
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
  if (i >= step.args.size()) {
    found = "a number is missing";
    return false;
  }
  bool ok = false;
  value = QString::fromStdString(step.args[i].text).toInt(&ok);
  if (!ok) found = "not a number: " + step.args[i].text;
  return ok;
}

bool ArgCount(const Step& step, std::size_t count, std::string& found) {
  if (step.args.size() == count) return true;
  found =
      "expected " + std::to_string(count) + " arguments, found " + std::to_string(step.args.size());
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
  if (lastAsked.isValid() && lastAsked.elapsed() < 250) return;
  lastAsked.start();
  const QString title = QRegularExpression::escape(window->windowTitle()).replace('"', "\\\"");
  QProcess::execute("swaymsg", {"-q", QString("[title=\"^%1$\"] focus").arg(title)});
}

}  // namespace scenario
