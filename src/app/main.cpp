#include <QApplication>

#include "PenwickApplication.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName("penwick");
  penwick::PenwickApplication app;
  return app.Run();
}
