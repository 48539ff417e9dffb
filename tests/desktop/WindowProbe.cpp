// A library preloaded (LD_PRELOAD) into an installed or packaged penwick, so
// that a test sees what a user would see through none of its test seams: it
// prints each dialog and message box as it appears and answers it, then the
// main window's caption and the first line of its register table as the
// accessibility interfaces give it, and ends the program.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

QString OneLine(QString text) {
  return text.replace("\r", "\\r").replace("\n", "\\n");
}

// The accessible table below the main window's client area, if any.
QAccessibleInterface* FindTable(QAccessibleInterface* node, int depth = 0) {
  if (!node || depth > 6) return nullptr;
  if (node->role() == QAccessible::Table && node->tableInterface()) return node;
  for (int i = 0; i < node->childCount(); ++i)
    if (QAccessibleInterface* found = FindTable(node->child(i), depth + 1)) return found;
  return nullptr;
}

void Report(QWidget* main) {
  std::printf("caption %s\n", qPrintable(main->windowTitle()));
  if (QAccessibleInterface* table = FindTable(QAccessible::queryAccessibleInterface(main))) {
    QStringList cells;
    // A register without rows has none in the table: its first line is drawn empty.
    const bool rows = table->tableInterface()->rowCount() > 0;
    for (int column = 0; column < table->tableInterface()->columnCount(); ++column) {
      QAccessibleInterface* cell = rows ? table->tableInterface()->cellAt(0, column) : nullptr;
      cells << "[" + (cell ? cell->text(QAccessible::Name) : rows ? QString("?") : QString()) + "]";
    }
    std::printf("line 1 %s\n", qPrintable(cells.join("")));
  }
}

class Probe : public QObject {
 public:
  // Owned by the application, so that it goes with it.
  Probe() : QObject(QCoreApplication::instance()) {
    timer_.setInterval(25);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    timer_.start();
  }

 private:
  void Tick() {
    if (++ticks_ > 800) {  // 20 seconds
      std::printf("probe: gave up waiting\n");
      std::fflush(stdout);
      std::_Exit(3);
    }
    QWidget* main = nullptr;
    bool modal = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (!widget->isVisible()) continue;
      if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        modal = true;
        Answer(box, "message " + box->property("fwCaption").toString() + ": " +
                        OneLine(box->property("fwText").toString()));
      } else if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        modal = true;
        QStringList texts;
        for (QObject* child : dialog->findChildren<QObject*>())
          if (child->property("fwText").isValid()) texts << child->property("fwText").toString();
        Answer(dialog, "dialog " + dialog->property("fwTemplate").toString() + ": " +
                           OneLine(texts.join(" / ")));
      } else if (widget->isWindow()) {
        main = widget;
      }
    }
    // Done once the main window has stood alone for a moment.
    quiet_ = (modal || !main) ? 0 : quiet_ + 1;
    if (main && quiet_ >= 20 && answered_ > 0) {
      Report(main);
      std::fflush(stdout);
      timer_.stop();
      // PENWICK_PROBE_HOLD=SECONDS keeps the program open that long for a look from outside.
      const int hold = qEnvironmentVariableIntValue("PENWICK_PROBE_HOLD");
      QTimer::singleShot(hold * 1000, [] { QCoreApplication::exit(0); });
    }
  }

  // Prints a window once and presses its first push button (OK) a moment later.
  void Answer(QWidget* window, const QString& line) {
    if (seen_.contains(window)) return;
    seen_.insert(window);
    ++answered_;
    QObject::connect(window, &QObject::destroyed, this, [this, window] { seen_.remove(window); });
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
    QPushButton* ok = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>())
      if (button->property("fwControlId").toInt() == 1) ok = button;
    if (!ok && !window->findChildren<QPushButton*>().isEmpty())
      ok = window->findChildren<QPushButton*>().front();
    if (ok) QTimer::singleShot(100, ok, [ok] { ok->click(); });
  }

  QTimer timer_;
  int ticks_ = 0;
  int quiet_ = 0;
  int answered_ = 0;
  QSet<QWidget*> seen_;
};

void StartProbe() {
  new Probe;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
