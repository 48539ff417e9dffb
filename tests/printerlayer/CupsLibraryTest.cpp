// A libcups.so.2 on the library path that lacks a function we call: printing
// and Printer Setup say so and the program goes on (the test's own fake
// library stands in for it; this program does not link the real one).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "framework/Window.h"
#include "printerlayer/CupsLibrary.h"
#include "printerlayer/LinePrinter.h"

// One of the printer layer's forwarded functions (libcups's own signature).
extern "C" const char* cupsServer();

namespace {

// The first function we call that the library on the path lacks.
std::string FirstMissing() {
  void* fake = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!fake) return "no library";
  for (const std::string& name : printer::CupsFunctionNames())
    if (!::dlsym(fake, name.c_str())) return name;
  return "nothing";
}

TEST(CupsLibrary, OneThatLacksAFunctionIsNotUsedAndSaysWhich) {
  const std::string missing = FirstMissing();
  ASSERT_NE(missing, "no library");
  ASSERT_NE(missing, "nothing");
  std::string why;
  EXPECT_FALSE(printer::CupsLibraryLoaded(why));
  EXPECT_EQ(why, "The printing library lacks " + missing);
  // A call without the library gives an empty answer instead of ending the program.
  EXPECT_EQ(cupsServer(), nullptr);

  QStringList shown;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown << box->property("fwText").toString();
      box->button(QMessageBox::Ok)->click();
    }
  });
  answer.start(20);
  fw::Window owner(nullptr, "owner");
  ASSERT_TRUE(owner.Create());
  printer::LinePrinter printing(&owner);
  EXPECT_FALSE(printing.Start("lacking", &owner));
  printer::LinePrinter setup(&owner);
  setup.Setup(&owner);
  const QString wanted = QString::fromStdString("The print scheduler cannot be reached\r\n" + why);
  EXPECT_EQ(shown, (QStringList{wanted, wanted}));
  EXPECT_TRUE(owner.Widget()->isEnabled());
}

}  // namespace
