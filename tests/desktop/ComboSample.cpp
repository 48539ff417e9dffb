// penwick-combo-sample: the smallest Qt program with a drop-down list, Qt's
// own, labelled "Day" as Qt labels it, for the accessibility bus's test to
// set beside Penwick's: what Qt's own tells a screen reader as its value
// changes, and what its name is.
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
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
  days->setFocus();
  return QApplication::exec();
}
