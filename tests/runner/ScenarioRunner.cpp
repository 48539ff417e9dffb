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
  QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
  fw::seams::SetWindowMadeHook(
      [this](fw::Window* window) { helpWindows_.emplace_back(window->Widget()); });
  setUpPrinting();
}

void Runner::Begin(std::size_t step) {
  next_ = step;
  timer_.start();
}

QWidget* Runner::mainWidget() const {
  fw::Window* main = app_.MainWindow();
  return main ? main->Widget() : nullptr;
}

QWidget* Runner::target() const {
  if (helpTarget_ > 0) {
    const auto index = static_cast<std::size_t>(helpTarget_ - 1);
    return index < helpWindows_.size() ? helpWindows_[index].data() : nullptr;
  }
  if (QWidget* modal = ActiveModal()) return modal;
  if (QWidget* dialog = abortDialog()) return dialog;
  return mainWidget();
}

void Runner::post(std::function<void()> action) {
  ++pending_;
  QTimer::singleShot(0, [this, action = std::move(action)] {
    --pending_;
    ++depth_;
    action();
    --depth_;
  });
}

void Runner::tick() {
  // A posted action runs first; once it has started it has either returned or
  // opened a modal window whose loop runs this tick.
  if (pending_ > 0) return;
  // A window that is closing goes before the next step looks.
  if (fw::seams::SettlingFrames()) return;
  if (next_ >= script_.steps.size()) pass();
  const Step& step = script_.steps[next_];
  std::string found;
  switch (run(step, found)) {
    case Result::Done:
      ++next_;
      isWaiting_ = false;
      return;
    case Result::Fail:
      fail(step, found);
    case Result::Wait:
      if (!isWaiting_) {
        isWaiting_ = true;
        waiting_.start();
      } else if (waiting_.elapsed() > 10000) {
        fail(step, found);
      }
      return;
  }
}

Runner::Result Runner::run(const Step& step, std::string& found) {
  const Verb* verb = findVerb(step.verb);
  if (!verb) {
    found = "no such step";
    return Result::Fail;
  }
  if (verb->args != kAnyArgs && !ArgCount(step, std::size_t(verb->args), found))
    return Result::Fail;
  return (this->*verb->handler)(step, found);
}

namespace {

// _Exit below skips the leak check of a sanitizer build: it runs here.
void checkLeaks() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  __lsan_do_leak_check();
#endif
#endif
}

}  // namespace

void Runner::fail(const Step& step, const std::string& found) {
  std::printf("scenario failed at line %d: %s: %s\n", step.line, step.source.c_str(),
              found.c_str());
  std::fflush(stdout);
  checkLeaks();
  std::_Exit(1);
}

void Runner::pass() {
  std::printf("scenario passed: %zu steps\n", script_.steps.size());
  std::fflush(stdout);
  checkLeaks();
  std::_Exit(0);
}

void Runner::AfterEnd(int exitCode) {
  timer_.stop();
  while (next_ < script_.steps.size()) {
    const Step& step = script_.steps[next_];
    if (step.verb == "expect" && !step.args.empty() && step.args[0].text == "ended") {
      if (exitCode != 0)
        fail(step, "the application ended with exit code " + std::to_string(exitCode));
      ++next_;
      continue;
    }
    // What the files hold can still be read once the application has gone.
    const Verb* verb = findVerb(step.verb);
    if (!verb || !verb->afterEnd) fail(step, "the application has ended");
    std::string found;
    if (run(step, found) != Result::Done) fail(step, found);
    ++next_;
  }
  pass();
}

}  // namespace scenario
