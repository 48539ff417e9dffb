#pragma once
// Small helpers the step groups share: reading arguments and writing what was
// found in a report.

#include <QString>
#include <QWidget>
#include <string>

#include "ScenarioScript.h"

namespace scenario {

// The text with its control characters written as escapes, in quotes.
std::string Quoted(const QString& text);
inline std::string Quoted(const std::string& text) {
  return Quoted(QString::fromStdString(text));
}

// Argument `i` as a number; false (and `found` says why) when it is none.
bool IntArg(const Step& step, std::size_t i, int& value, std::string& found);
// True when the step has exactly `count` arguments; else `found` says so.
bool ArgCount(const Step& step, std::size_t count, std::string& found);
inline QString Arg(const Step& step, std::size_t i) {
  return QString::fromStdString(step.args.at(i).text);
}

// Asks for `window` to be made active, as a user makes a window active
// where the platform does not (offscreen, a dialog's owner once it has
// closed). Under Wayland the compositor is asked, not the program, so that
// the activation requests in the protocol log are the program's own.
void AskToActivate(QWidget* window);

}  // namespace scenario
