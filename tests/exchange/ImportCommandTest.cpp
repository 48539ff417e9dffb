// The Import command on a stand-in host: one step of the undo history,
// whose undo gives back the register as it was and the changed flag it had.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "Fixtures.h"
#include "exchange/ExchangeCommands.h"
#include "host/StandInHost.h"

namespace penwick {
namespace {

// Answers the file dialog with `path`, then keeps the summary box's text and closes it.
void AnswerImportDialogs(const std::string& path, std::string& summary) {
  QTimer::singleShot(0, [path, &summary] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    QTimer::singleShot(0, [&summary] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      summary = box->property("fwText").toString().toStdString();
      box->button(QMessageBox::Ok)->click();
    });
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
  });
}

class ImportCommand : public fixtures::InTimeZone {};

TEST_F(ImportCommand, IsOneUndoableStep) {
  fixtures::StandInHost host({2024, 3, 15});
  Document& doc = host.Doc();
  doc.Reg() = fixtures::FixtureRegister("before_statement.pwk");
  const Register before = doc.Reg();

  std::string summary;
  AnswerImportDialogs(fixtures::FixturePath("statement.ofx"), summary);
  Import(host);
  EXPECT_TRUE(summary.starts_with("Added 2, matched 3 (2 marked cleared), refused 2")) << summary;
  EXPECT_EQ(doc.Reg().RowCount(), 6);
  EXPECT_TRUE(doc.Changed());
  EXPECT_EQ(host.position, 3);  // the last new row in the fourth line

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
}

}  // namespace
}  // namespace penwick
