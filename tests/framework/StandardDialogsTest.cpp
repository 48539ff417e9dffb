// The standard dialogs: message box answers, the input box on the
// framework's own template, and the file dialogs with the program's file
// type.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "AppFixture.h"
#include "framework/FileDialog.h"
#include "framework/InputDialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"

namespace fwtest {
namespace {

using namespace fw;

class StandardDialogsTest : public AppFixture {};

TEST_F(StandardDialogsTest, MessageBoxAnswersWithTheClassicCodes) {
  struct Case {
    unsigned Flags;
    QMessageBox::StandardButton Press;
    int Answer;
    QMessageBox::Icon Icon;
  };
  const Case cases[] = {
      {kMbOk, QMessageBox::Ok, kIdOk, QMessageBox::NoIcon},
      {kMbYesNo | kMbIconQuestion, QMessageBox::No, kIdNo, QMessageBox::Question},
      {kMbYesNoCancel | kMbIconQuestion, QMessageBox::Yes, kIdYes, QMessageBox::Question},
      {kMbYesNoCancel | kMbIconQuestion, QMessageBox::Cancel, kIdCancel, QMessageBox::Question},
      {kMbOk | kMbIconExclamation, QMessageBox::Ok, kIdOk, QMessageBox::Warning},
      {kMbOk | kMbIconInformation, QMessageBox::Ok, kIdOk, QMessageBox::Information},
  };
  for (const Case& c : cases) {
    std::string seenText, seenCaption;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seenText = box->property("fwText").toString().toStdString();
      seenCaption = box->windowTitle().toStdString();
      seenIcon = box->icon();
      box->button(c.Press)->click();
    });
    EXPECT_EQ(MessageBox(Main(), "Two\r\nlines", " ", c.Flags), c.Answer);
    EXPECT_EQ(seenText, "Two\r\nlines");
    EXPECT_EQ(seenCaption, " ");
    EXPECT_EQ(seenIcon, c.Icon);
  }
}

TEST_F(StandardDialogsTest, SaveDialogOffersAChosenNameEvenWithWildcardsInIt) {
  const QString folder = QDir::tempPath();
  struct Case {
    QString Start;
    QString Field;
  };
  const Case cases[] = {
      {"*.nte", ""},
      {"*.NTE", ""},
      {folder + "/odd*name.nte", "odd*name.nte"},
      {folder + "/what?.nte", "what?.nte"},
      {folder + "/plain.nte", "plain.nte"},
  };
  for (const Case& c : cases) {
    QString field = "(no dialog)";
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      field = name->text();
      dialog->reject();
    });
    std::string path = c.Start.toStdString();
    EXPECT_EQ(FileSaveDialog(Main(), path), kIdCancel);
    EXPECT_EQ(field.toStdString(), c.Field.toStdString()) << c.Start.toStdString();
    EXPECT_EQ(path, c.Start.toStdString());
  }
}

// The program's file type, handed in with its info: offered in either case,
// and its extension added to a typed name; a pattern the caller passes names
// the extension instead.
TEST_F(StandardDialogsTest, FileDialogsOfferTheProgramsFileType) {
  struct Case {
    bool Save;
    std::string Start;
    QString ShownTemplate;
    QStringList Filters;
    QString Suffix;
  };
  const Case cases[] = {
      {false, "", "32512", {"Notes (*.nte *.NTE)", "All files (*)"}, "nte"},
      {true,
       QDir::tempPath().toStdString() + "/plain",
       "32513",
       {"Notes (*.nte *.NTE)", "All files (*)"},
       "nte"},
      {true, "*.TXT", "32513", {"Notes (*.txt *.TXT)", "All files (*)"}, "txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Start);
    QString shownTemplate, suffix;
    QStringList filters;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shownTemplate = dialog->property("fwTemplate").toString();
      filters = dialog->nameFilters();
      suffix = dialog->defaultSuffix();
      dialog->reject();
    });
    std::string path = c.Start;
    EXPECT_EQ(c.Save ? FileSaveDialog(Main(), path) : FileOpenDialog(Main(), path), kIdCancel);
    EXPECT_EQ(shownTemplate, c.ShownTemplate);
    EXPECT_EQ(filters, c.Filters);
    EXPECT_EQ(suffix, c.Suffix);
  }
}

// Where a file dialog starts: in the folder a pattern names or in the folder
// of the file it offers, else in the folder last chosen in (which outlives
// the folder itself only as long as it is there), else in the home folder;
// never in the process's working folder.
TEST_F(StandardDialogsTest, FileDialogsStartWhereTheFileIsElseWhereLastChosenElseAtHome) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QString cwd = work.path() + "/cwd", regs = work.path() + "/regs",
                other = work.path() + "/other", gone = work.path() + "/gone";
  for (const QString& folder : {cwd, regs, other, gone}) ASSERT_TRUE(QDir().mkpath(folder));
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(cwd));
  QSettings("test", "test").remove("FileDialog");

  struct Step {
    const char* What;
    bool Save;
    QString Start;
    QString Shown;   // the folder the dialog starts in
    QString Choose;  // the file chosen; empty: Cancel
  };
  const Step steps[] = {
      {"nothing remembered", false, "*.nte", QDir::homePath(), ""},
      {"nothing remembered, no pattern", true, "", QDir::homePath(), regs + "/a.nte"},
      {"the folder chosen in", false, "*.nte", regs, ""},
      {"a pattern's own folder", true, other + "/*.nte", other, ""},
      {"the working folder when named", false, cwd + "/*.nte", cwd, ""},
      {"a pattern's folder that is not there", false, work.path() + "/none/*.nte", regs, ""},
      {"the folder of the file offered", true, gone + "/b.nte", gone, gone + "/b.nte"},
      {"chosen in last, since removed", false, "*.nte", QDir::homePath(), ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.What);
    if (std::string(step.What) == "chosen in last, since removed") QDir(gone).removeRecursively();
    QString shown = "(no dialog)";
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shown = dialog->directory().absolutePath();
      if (step.Choose.isEmpty()) {
        dialog->reject();
      } else {
        dialog->selectFile(step.Choose);
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
      }
    });
    std::string path = step.Start.toStdString();
    const int result = step.Save ? FileSaveDialog(Main(), path) : FileOpenDialog(Main(), path);
    EXPECT_EQ(result, step.Choose.isEmpty() ? kIdCancel : kIdOk);
    EXPECT_EQ(shown.toStdString(), step.Shown.toStdString());
  }
  QDir::setCurrent(before);
}

// A folder of several files' copies: a type whose pattern names one file's
// copies lists those only (a '?' stands in for a blank, which would part two
// patterns, and "[[]" for a bracket), and the file the path names is offered.
TEST_F(StandardDialogsTest, OpenDialogListsOnlyTheFilesOfTheTypesPattern) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QStringList mine = {"my [notes].nte~1~a.nte", "my [notes].nte~1~b.nte"};
  for (const QString& name : mine + QStringList{"other.nte~2~a.nte", "my [notes].nte~3~a.nte"}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QStringList listed;
  QString dialogTemplate;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialogTemplate = dialog->property("fwTemplate").toString();
    auto* view = dialog->findChild<QListView*>("listView");
    ASSERT_NE(view, nullptr);
    // The folder is read in the background.
    QElapsedTimer waited;
    waited.start();
    while (view->model()->rowCount(view->rootIndex()) < mine.size() && waited.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents(QEventLoop::AllEvents, 100);
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
      listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
    static_cast<QDialog*>(dialog)->accept();  // as the Open button does
  });
  std::string path = folder.filePath(mine[1]).toStdString();
  EXPECT_EQ(FileOpenDialog(Main(), path, {{"Copies", "my?[[]notes].nte~1~*.nte"}}), kIdOk);
  EXPECT_EQ(dialogTemplate, "32512");
  listed.sort();
  EXPECT_EQ(listed, mine);
  EXPECT_EQ(path, folder.filePath(mine[1]).toStdString());
}

// The caller's types in place of the program's: each offered, the selected
// one's extension added to a typed name, and its index handed back.
TEST_F(StandardDialogsTest, FileDialogsOfferTheCallersTypesAndTellWhichWasChosen) {
  const std::vector<FileType> types = {
      {"Statements", "*.ofx *.qfx"}, {"QIF", "*.qif"}, {"CSV", "*.csv"}};
  struct Case {
    int Select;  // the filter selected before OK; -1 for "All files"
    QString Typed;
    QString Name;  // what the chosen path ends in
    int Chosen;
  };
  const QString folder = QDir::tempPath();
  const Case cases[] = {
      {0, "bank", "bank.ofx", 0},
      {2, "out", "out.csv", 2},
      {1, "kept.txt", "kept.txt", 1},
      {-1, "plain", "plain", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed.toStdString());
    QStringList filters;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      filters = dialog->nameFilters();
      dialog->selectNameFilter(filters[c.Select < 0 ? 3 : c.Select]);
      // As a user's choice in the combo box, which is what changes the extension.
      emit dialog->filterSelected(filters[c.Select < 0 ? 3 : c.Select]);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(c.Typed);
      QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
    std::string path = (folder + "/*.ofx").toStdString();
    int chosen = 99;
    EXPECT_EQ(FileSaveDialog(Main(), path, types, &chosen), kIdOk);
    EXPECT_EQ(filters, QStringList({"Statements (*.ofx *.qfx *.OFX *.QFX)", "QIF (*.qif *.QIF)",
                                    "CSV (*.csv *.CSV)", "All files (*)"}));
    EXPECT_EQ(QString::fromStdString(path), folder + "/" + c.Name);
    EXPECT_EQ(chosen, c.Chosen);
  }
}

// No template of the program's is installed here: the framework brings its own.
TEST_F(StandardDialogsTest, InputBoxShowsTheBufferAndTakesSizeLessOneOnOk) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    std::string buffer = "12.50";
    QString caption, prompt, shown;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->property("fwTemplate").toString(), "32514");
      caption = box->windowTitle();
      for (QLabel* label : box->findChildren<QLabel*>())
        if (label->property("fwControlId").toInt() == kInputPromptId) prompt = label->text();
      auto* field = box->findChild<QLineEdit*>();
      ASSERT_NE(field, nullptr);
      shown = field->text();
      field->setText("1234567");
      for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->property("fwControlId").toInt() == (ok ? kIdOk : kIdCancel)) button->click();
    });
    EXPECT_EQ(InputBox(Main(), "Opening", "Amount:", buffer, 6), ok ? kIdOk : kIdCancel);
    EXPECT_EQ(caption, "Opening");
    EXPECT_EQ(prompt, "Amount:");
    EXPECT_EQ(shown, "12.50");
    EXPECT_EQ(buffer, ok ? "12345" : "12.50");
  }
}

}  // namespace
}  // namespace fwtest
