// The main of the unit tests that need widgets: a QApplication on the
// offscreen platform, then every test.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A runtime folder of the run's own, removed with it: without one Qt makes
  // /tmp/runtime-USER and leaves it behind.
  const QTemporaryDir runtime(QDir::tempPath() + "/penwick-runtime-XXXXXX");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  QApplication qt(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
