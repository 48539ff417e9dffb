#pragma once
// What the framework's tests that need a running application share: a test
// application with a plain main window and a program info of its own, a
// dialog template "FORM" with an edit, a static text, a sorted and an
// unsorted list box and OK and Cancel, and a dialog that acts on itself once
// its loop runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/Application.h"
#include "framework/Dialog.h"
#include "framework/Resources.h"

class QLineEdit;
class QPushButton;

namespace fwtest {

// Its files: "Notes (*.nte *.NTE)".
class TestApplication : public fw::Application {
 public:
  TestApplication();

 protected:
  std::unique_ptr<fw::Window> InitMainWindow() override;
};

// A dialog on the "FORM" template that lets the test act on it once it is
// open, from within its loop.
class ScriptedDialog : public fw::Dialog {
 public:
  ScriptedDialog(fw::Window* parent, std::function<void(ScriptedDialog&)> script);

 protected:
  void Setup() override;

 private:
  std::function<void(ScriptedDialog&)> script_;
};

// The "FORM" template: edit 10, static text 11, sorted list 12, unsorted
// list 13, OK and Cancel.
extern const fw::DialogTemplate kFormTemplate;

QPushButton* ButtonOf(fw::Dialog& dialog, int id);
QLineEdit* EditOf(fw::Dialog& dialog, int id);

// One started TestApplication for each test suite that derives from it, with
// the user's settings in a temporary folder of its own.
class AppFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  static fw::Window* Main() { return app_->MainWindow(); }
  static TestApplication* app_;
};

}  // namespace fwtest
