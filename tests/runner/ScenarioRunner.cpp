#include "ScenarioRunner.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif
#endif

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "StepSupport.h"
#include "UiProbe.h"
#include "app/MainWindow.h"
#include "app/PenwickApplication.h"
#include "framework/TestSeams.h"

namespace scenario {

Runner::Runner(Script script, Fixtures fixtures, penwick::PenwickApplication& app)
    : script_(std::move(script)), fixtures_(std::move(fixtures)), app_(app) {
  timer_.setInterval(2);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  fw::seams::SetWindowMadeHook(
      [this](fw::Window* window) { helpWindows_.emplace_back(window->Widget()); });
  SetUpPrinting();
}

void Runner::Begin(std::size_t step) {
  next_ = step;
  timer_.start();
}

QWidget* Runner::MainWidget() const {
  fw::Window* main = app_.MainWindow();
  return main ? main->Widget() : nullptr;
}

QWidget* Runner::Target() const {
  if (helpTarget_ > 0) {
    const auto index = static_cast<std::size_t>(helpTarget_ - 1);
    return index < helpWindows_.size() ? helpWindows_[index].data() : nullptr;
  }
  if (QWidget* modal = ActiveModal()) return modal;
  if (QWidget* dialog = AbortDialog()) return dialog;
  return MainWidget();
}

void Runner::Post(std::function<void()> action) {
  ++pending_;
  QTimer::singleShot(0, [this, action = std::move(action)] {
    --pending_;
    ++depth_;
    action();
    --depth_;
  });
}

void Runner::Tick() {
  // A posted action runs first; once it has started it has either returned or
  // opened a modal window whose loop runs this tick.
  if (pending_ > 0) return;
  // A window that is closing goes before the next step looks.
  if (fw::seams::SettlingFrames()) return;
  // Under Wayland the compositor hands the keyboard over first, as it does
  // before a user can act (KeyboardHandover.h).
  if (CompositorKeys::Used() && handover_.Waiting()) return;
  if (next_ >= script_.Steps.size()) Pass();
  const Step& step = script_.Steps[next_];
  std::string found;
  switch (Run(step, found)) {
    case Result::Done:
      ++next_;
      isWaiting_ = false;
      return;
    case Result::Fail:
      Fail(step, found);
    case Result::Wait:
      if (!isWaiting_) {
        isWaiting_ = true;
        waiting_.start();
      } else if (waiting_.elapsed() > 10000) {
        Fail(step, found);
      }
      return;
  }
}

Runner::Result Runner::Run(const Step& step, std::string& found) {
  const Verb* verb = FindVerb(step.Verb);
  if (!verb) {
    found = "no such step";
    return Result::Fail;
  }
  if (verb->Args != kAnyArgs && !ArgCount(step, std::size_t(verb->Args), found))
    return Result::Fail;
  return (this->*verb->CarryOut)(step, found);
}

namespace {

// _Exit below skips the leak check of a sanitizer build: it runs here.
void CheckLeaks() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  __lsan_do_leak_check();
#endif
#endif
}

}  // namespace

void Runner::Fail(const Step& step, const std::string& found) {
  std::printf("scenario failed at line %d: %s: %s\n", step.Line, step.Source.c_str(),
              found.c_str());
  std::fflush(stdout);
  CheckLeaks();
  std::_Exit(1);
}

void Runner::Pass() {
  std::printf("scenario passed: %zu steps\n", script_.Steps.size());
  std::fflush(stdout);
  CheckLeaks();
  std::_Exit(0);
}

void Runner::AfterEnd(int exitCode) {
  timer_.stop();
  // A key that was still waiting to be seen arrive (under Wayland) ended the
  // application itself, as Ctrl+Q does: it has done its work.
  if (isWaiting_ && next_ < script_.Steps.size() && script_.Steps[next_].Verb == "key") ++next_;
  while (next_ < script_.Steps.size()) {
    const Step& step = script_.Steps[next_];
    if (step.Verb == "expect" && !step.Args.empty() && step.Args[0].Text == "ended") {
      if (exitCode != 0)
        Fail(step, "the application ended with exit code " + std::to_string(exitCode));
      ++next_;
      continue;
    }
    // What the files hold can still be read once the application has gone.
    const Verb* verb = FindVerb(step.Verb);
    if (!verb || !verb->AfterEnd) Fail(step, "the application has ended");
    std::string found;
    if (Run(step, found) != Result::Done) Fail(step, found);
    ++next_;
  }
  Pass();
}

}  // namespace scenario
