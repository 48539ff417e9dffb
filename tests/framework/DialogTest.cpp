// Dialogs from templates: dialog units, templates by name, the transfer
// buffer on OK and on Cancel, and where a dialog stands.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "AppFixture.h"
#include "framework/DialogUnits.h"
#include "framework/Resources.h"
#include "framework/Styles.h"

namespace fwtest {
namespace {

using namespace fw;

// Checks how template dialogs are measured, found, filled and placed. Most tests hand a dialog to
// the fixture's ExecDialog together with a script that acts as the user and ends the dialog. Texts
// are bound before that call, because it takes ownership of the dialog. What the script sees goes
// into locals captured by reference, which are compared once ExecDialog has returned.
class DialogTest : public AppFixture {};

// Horizontal units are multiplied by the base width and divided by 4, vertical ones by the base
// height and divided by 8. Halves round up: with base units of 7 by 14, a width of 2 gives 14 / 4
// = 3.5, so 4 pixels.
TEST(DialogUnits, ScaleWithTheFontsBaseUnitsRoundingAsMulDiv) {
  struct Case {
    int X, Y, Cx, Cy;
    BaseUnits Units;
    QRect Pixels;
  };
  const Case cases[] = {
      {10, 42, 276, 125, {6, 13}, {15, 68, 414, 203}},  // 68.25 and 203.1 round down
      {3, 5, 2, 4, {7, 14}, {5, 9, 4, 7}},              // 5.25, 8.75, 3.5 and 7
      {64, 40, 109, 151, {8, 16}, {128, 80, 218, 302}},
      {0, 0, 0, 0, {8, 16}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DialogUnitsToPixels(c.X, c.Y, c.Cx, c.Cy, c.Units), c.Pixels)
        << c.X << "," << c.Y << " " << c.Cx << "x" << c.Cy;
}

TEST_F(DialogTest, TemplatesAreFoundRegardlessOfCaseAndAMissingOneCancels) {
  // Comparing addresses shows that the lookup yields the registered template itself, not a copy.
  EXPECT_EQ(resources::FindDialog("form"), &kFormTemplate);
  EXPECT_EQ(resources::FindDialog("FoRm"), &kFormTemplate);
  EXPECT_EQ(app_->ExecDialog(std::make_unique<Dialog>(Main(), "no_such_template")), kIdCancel);
}

TEST_F(DialogTest, OkCopiesTheBoundTextsBackAndTheEditTakesSizeLessOne) {
  std::string name = "abcdefgh";  // longer than the 5 characters a size of 6 allows
  std::string label = "Label";
  std::string shown;
  auto dialog = std::make_unique<ScriptedDialog>(Main(), [&](ScriptedDialog& d) {
    shown = EditOf(d, 10)->text().toStdString();
    EditOf(d, 10)->clear();
    EditOf(d, 10)->insert("Café and more");
    ButtonOf(d, 1)->click();
  });
  dialog->BindText(10, name, 6);
  dialog->BindText(11, label, 41);
  EXPECT_EQ(app_->ExecDialog(std::move(dialog)), kIdOk);
  EXPECT_EQ(shown, "abcde");
  // The limit counts characters, not bytes: these five take six bytes in UTF-8.
  EXPECT_EQ(name, "Café ");
  EXPECT_EQ(label, "Label");
}

TEST_F(DialogTest, CancelAndEscapeCopyNothing) {
  for (bool escape : {false, true}) {
    std::string name = "kept";
    auto dialog = std::make_unique<ScriptedDialog>(Main(), [&](ScriptedDialog& d) {
      EditOf(d, 10)->setText("changed");
      // Escape is stood for by the notification of a click on Cancel; no key event is sent.
      if (escape)
        d.Notify(kIdCancel, kBnClicked);
      else
        ButtonOf(d, 2)->click();
    });
    dialog->BindText(10, name, 20);
    EXPECT_EQ(app_->ExecDialog(std::move(dialog)), kIdCancel);
    EXPECT_EQ(name, "kept");
  }
}

TEST_F(DialogTest, DialogOfAHiddenParentIsCentredAndOfAShownOneAtItsTemplatePlace) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (bool shown : {false, true}) {
    Window parent(nullptr, "parent");
    parent.SetSize(300, 200);
    parent.SetPosition(40, 30);
    ASSERT_TRUE(parent.Create());
    if (shown) parent.Show();
    QRect placed;
    auto dialog = std::make_unique<ScriptedDialog>(&parent, [&](ScriptedDialog& d) {
      // Read while the dialog is still up, since the test gave it away to ExecDialog.
      placed = d.Widget()->frameGeometry();
      d.EndDialog(kIdCancel);
    });
    app_->ExecDialog(std::move(dialog));
    if (shown) {
      // The form template stands at (0, 0) of the parent's client area.
      EXPECT_EQ(placed.topLeft(), parent.Client()->mapToGlobal(QPoint(0, 0)));
    } else {
      // Give or take the frame the platform draws around it.
      EXPECT_LE(std::abs(placed.center().x() - area.center().x()), 3) << placed.x();
      EXPECT_LE(std::abs(placed.center().y() - area.center().y()), 3) << placed.y();
    }
  }
}

}  // namespace
}  // namespace fwtest
