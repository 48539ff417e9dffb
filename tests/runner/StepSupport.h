#pragma once
// Small helpers the step groups share: reading arguments and writing what was
// found in a report.

#include <QString>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "ScenarioScript.h"

namespace scenario {

// The text with its control characters written as escapes, in quotes.
std::string Quoted(const QString& text);
inline std::string Quoted(const std::string& text) {
  return Quoted(QString::fromStdString(text));
}

// Argument `i` as a number; false (and `found` says why) when it is none.
bool IntArg(const Step& step, std::size_t i, int& value, std::string& found);
// Argument `i` as a command: its number, or its name in
// resources/CommandIds.h, the constant's name without a leading "k"
// (`menu 201`, `menu AddCheck`).
bool CommandArg(const Step& step, std::size_t i, int& command, std::string& found);
// Argument `i` as a control of `window`: its id, or the name its template
// gives it (`set 110 "12.50"`, `set Amount "12.50"`); a message box's and a
// file dialog's buttons are named OK, Cancel, Yes and No.
bool ControlArg(const Step& step, std::size_t i, QWidget* window, int& id, std::string& found);
// Every command name with its number, in the order of CommandIds.h.
const std::vector<std::pair<const char*, int>>& CommandNames();
// The file the script was read from, for the names noted for a rewrite:
// `path`, or the file PENWICK_SCENARIO_SOURCE names (a second instance reads
// its fixture through a descriptor).
void SetScriptPath(std::string path);
// The fixture `name` beside the script (its folder's "fixtures").
std::string FixturePath(const std::string& name);
// True when the step has exactly `count` arguments; else `found` says so.
bool ArgCount(const Step& step, std::size_t count, std::string& found);
inline QString Arg(const Step& step, std::size_t i) {
  return QString::fromStdString(step.Args.at(i).Text);
}

// Asks for `window` to be made active, as a user makes a window active
// where the platform does not (offscreen, a dialog's owner once it has
// closed). Under Wayland the compositor is asked, not the program, so that
// the activation requests in the protocol log are the program's own.
void AskToActivate(QWidget* window);
// What a step that waits for `window` to become active says: which window
// the application has as active, which has its focus, and whether the
// platform has given `window` the keyboard.
std::string NotYetActive(QWidget* window);

}  // namespace scenario
