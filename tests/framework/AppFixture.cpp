/*
 * Runs one application for a whole test suite and supplies dialogs that act on themselves.
 * SetUpTestSuite redirects the settings before it creates the application, and TearDownTestSuite
 * takes both down in reverse order. The form template is registered by the suite and again by each
 * ScriptedDialog.
 */
#include "AppFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "framework/Controls.h"
#include "framework/Styles.h"

namespace fwtest {

using namespace fw;

namespace {

constexpr ControlTemplate kFormControls[] = {
    {ControlKind::Edit, 10, "", 4, 4, 80, 12, kWsBorder | kWsTabStop},
    {ControlKind::Static, 11, "", 4, 20, 80, 10, kSsLeft},
    {ControlKind::ListBox, 12, nullptr, 4, 34, 80, 60, kLbsSort | kLbsNotify | kWsBorder},
    {ControlKind::ListBox, 13, nullptr, 90, 34, 80, 60, kLbsNotify | kWsBorder},
    {ControlKind::PushButton, 1, "OK", 4, 100, 40, 14, kBsDefPushButton},
    {ControlKind::PushButton, 2, "Cancel", 50, 100, 40, 14, kBsPushButton},
};
}  // namespace

constexpr DialogTemplate kFormTemplate{
    "FORM",       kWsPopup | kWsCaption | kDsModalFrame, 0, 0, 180, 120, "Form", nullptr, 0,
    kFormControls};

TestApplication::TestApplication() : Application({"test", "Test", "Notes", "*.nte"}) {}

std::unique_ptr<Window> TestApplication::InitMainWindow() {
  auto window = std::make_unique<Window>(nullptr, "main");
  window->SetSize(300, 200);
  return window;
}

ScriptedDialog::ScriptedDialog(Window* parent, std::function<void(ScriptedDialog&)> script)
    : Dialog(parent, "form"), script_(std::move(script)) {
  resources::AddDialog(kFormTemplate);
}

void ScriptedDialog::Setup() {
  Dialog::Setup();
  // The zero timer fires only once an event loop runs, so the script finds the dialog set up and
  // open.
  QTimer::singleShot(0, [this] { script_(*this); });
}

QPushButton* ButtonOf(Dialog& dialog, int id) {
  // The id must be that of a child; if its widget is not a push button, the cast gives null.
  return qobject_cast<QPushButton*>(dialog.ChildById(id)->Widget());
}
QLineEdit* EditOf(Dialog& dialog, int id) {
  return qobject_cast<QLineEdit*>(dialog.ChildById(id)->Widget());
}

TestApplication* AppFixture::app_ = nullptr;

namespace {
std::unique_ptr<QTemporaryDir> gSettings;
}  // namespace

void AppFixture::SetUpTestSuite() {
  // What the framework and Qt's own dialogs keep in the user's settings goes
  // to a folder of the test's, not to the user's.
  gSettings = std::make_unique<QTemporaryDir>();
  // QSettings keeps a path for each format, and objects that already exist keep their old one, so
  // both are set before the application is made.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, gSettings->path());
  resources::AddDialog(kFormTemplate);
  app_ = new TestApplication;
  ASSERT_TRUE(app_->Start());
}

void AppFixture::TearDownTestSuite() {
  // The application goes before the settings folder, which must outlast whatever still writes to
  // it.
  delete app_;
  app_ = nullptr;
  gSettings.reset();
}

}  // namespace fwtest
