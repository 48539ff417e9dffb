// The floor that Penwick's start-up is measured against: a bare Qt Widgets
// program with a main window and three menus, built with the same flags.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* title : {"&File", "&Edit", "&Help"}) {
    QMenu* menu = window.menuBar()->addMenu(title);
    menu->addAction("&New");
    menu->addAction("&Open...");
    menu->addSeparator();
    menu->addAction("&Quit", &app, &QApplication::quit);
  }
  window.setFixedSize(635, 260);
  window.show();
  return app.exec();
}
