// The Import command on a stand-in host: one step of the undo history,
// whose undo gives back the register as it was and the changed flag it had.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <functional>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Fixtures.h"
#include "exchange/ExchangeCommands.h"
#include "host/StandInHost.h"
#include "resources/PenwickResources.h"
#include "storage/TempFolder.h"

namespace penwick {
namespace {

// Runs `act` on the modal window in front once `ready` takes it (the one
// before may still be closing).
void WhenModal(const std::function<bool(QWidget*)>& ready,
               const std::function<void(QWidget*)>& act) {
  QTimer::singleShot(10, [ready, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && ready(modal))
      act(modal);
    else
      WhenModal(ready, act);
  });
}

// Answers the file dialog with `path`, takes the review as it stands, then
// keeps the summary box's text (and where it stood) and closes it.
void AnswerImportDialogs(const std::string& path, std::string& summary, QRect* box = nullptr) {
  WhenModal([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
            [path](QWidget* w) {
              w->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
              QMetaObject::invokeMethod(w, "accept", Qt::DirectConnection);
            });
  WhenModal([](QWidget* w) { return w->property("fwTemplate").toString() == "IMPORTREVIEW"; },
            [](QWidget* w) { QMetaObject::invokeMethod(w, "accept", Qt::DirectConnection); });
  WhenModal([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
            [&summary, box](QWidget* w) {
              auto* message = qobject_cast<QMessageBox*>(w);
              summary = message->property("fwText").toString().toStdString();
              if (box) *box = message->frameGeometry();
              message->button(QMessageBox::Ok)->click();
            });
}

class ImportCommand : public fixtures::InTimeZone {};

TEST_F(ImportCommand, IsOneUndoableStep) {
  const fixtures::TempFolder state;  // the bank ids go to the test's own state folder
  ::setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
  InstallResources();  // the review's template
  fixtures::StandInHost host({2024, 3, 15});
  Document& doc = host.Doc();
  doc.Reg() = fixtures::FixtureRegister("before_statement.pwk");
  const Register before = doc.Reg();

  std::string summary;
  AnswerImportDialogs(fixtures::FixturePath("statement.ofx"), summary);
  Import(host);
  EXPECT_TRUE(summary.starts_with("Added 3, matched 2 (1 marked cleared), refused 2")) << summary;
  EXPECT_EQ(doc.Reg().RowCount(), 7);
  EXPECT_TRUE(doc.Changed());
  EXPECT_EQ(host.Position, 4);  // the last new row in the fourth line

  ASSERT_EQ(doc.UndoHistory().Steps(), 1u);
  EXPECT_EQ(doc.UndoHistory().UndoName(), "Import");
  const std::optional<DocumentState> undone = doc.UndoHistory().Undo();
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->Reg, before);
  EXPECT_FALSE(undone->Changed);

  // The same statement again changes nothing: no step.
  AnswerImportDialogs(fixtures::FixturePath("statement.ofx"), summary);
  doc.Reg() = doc.UndoHistory().Redo()->Reg;
  Import(host);
  EXPECT_TRUE(summary.starts_with("Added 0, matched 5")) << summary;
  EXPECT_FALSE(doc.UndoHistory().CanRedo());
  EXPECT_EQ(doc.UndoHistory().Steps(), 1u);
  ::unsetenv("XDG_STATE_HOME");
}

// A statement of 1,000 refused lines, some of long descriptions: the
// summary gives ten of them and the count of the rest, within the screen.
TEST_F(ImportCommand, TheSummaryOfAThousandRefusedLinesStaysOnTheScreen) {
  const fixtures::TempFolder folder;
  ::setenv("XDG_STATE_HOME", folder.Path().c_str(), 1);
  InstallResources();
  std::string csv = "Date,Description,Amount\n";
  for (int i = 0; i < 1000; ++i)
    csv += "03/05/2024,Payee " + std::to_string(i) + std::string(i % 2 ? 200 : 0, 'x') + ",abc\n";
  fixtures::WriteWholeFile(folder.File("refused.csv"), csv);
  fixtures::StandInHost host({2024, 3, 15});
  host.Doc().Reg() = fixtures::FixtureRegister("before_statement.pwk");
  std::string summary;
  QRect box;
  AnswerImportDialogs(folder.File("refused.csv"), summary, &box);
  Import(host);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= summary.size();) {
    const std::size_t end = std::min(summary.find("\r\n", at), summary.size());
    lines.push_back(summary.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 12u) << summary;
  EXPECT_EQ(lines.front(), "Added 0, matched 0 (0 marked cleared), refused 1000");
  EXPECT_EQ(lines.back(), "and 990 more refused");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(box))
      << box.width() << "x" << box.height() << " on " << screen.width() << "x" << screen.height();
  ::unsetenv("XDG_STATE_HOME");
}

}  // namespace
}  // namespace penwick
