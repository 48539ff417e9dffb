// penwick-combo-sample: the smallest Qt program with a drop-down list, Qt's
// own, labelled "Day" as Qt labels it, for the accessibility bus's test to
// set beside Penwick's: what Qt's own tells a screen reader as its value
// changes, and what its name is. Focused, it goes on to its second value
// after three seconds (once the bus has it), as Down would (the test's keys go to the window that
// has the display's focus, which this one may not get).
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Combo sample");
  auto* layout = new QHBoxLayout(&window);
  auto* label = new QLabel("Day", &window);
  auto* days = new QComboBox(&window);
  for (int day = 1; day <= 31; ++day) days->addItem(QString("%1").arg(day, 2, 10, QChar('0')));
  label->setBuddy(days);
  days->setAccessibleName("Day");
  layout->addWidget(label);
  layout->addWidget(days);
  window.show();
  // No window manager activates it on the test's display.
  window.activateWindow();
  days->setFocus();
  QTimer::singleShot(3000, days, [days] { days->setCurrentIndex(1); });
  return QApplication::exec();
}
