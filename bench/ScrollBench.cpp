// Scrolling the main window's register table, 100 line steps at a time over a
// full register, on Qt's offscreen platform: each step is the scroll bar's
// action, the table's redraw and the repaint of the window that follows. Its
// floor is a plain Qt widget of the same size that paints the same six lines
// of text itself in its paint event.
#include <benchmark/benchmark.h>
#include <cstdlib>

#include <QApplication>
#include <QDialog>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include "BenchRegister.h"
#include "FloorReport.h"
#include "app/MainWindow.h"
#include "app/PenwickApplication.h"
#include "app/RegisterTable.h"
#include "core/Balances.h"
#include "framework/Controls.h"
#include "framework/Fonts.h"

namespace penwick::bench {
namespace {

constexpr int kSteps = 100;

// Down 100 lines, then up 100 on the next run, so that every run scrolls.
void Scroll(QScrollBar* bar, bool down) {
  for (int i = 0; i < kSteps; ++i) {
    bar->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                            : QAbstractSlider::SliderSingleStepSub);
    QCoreApplication::processEvents();
  }
}

MainWindow* StartedMainWindow() {
  static PenwickApplication* app = [] {
    auto* started = new PenwickApplication;
    // The About box comes first; the benchmark closes it as a user would.
    QTimer* closer = new QTimer;
    QObject::connect(closer, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
    });
    closer->start(0);
    if (!started->Start()) std::abort();
    delete closer;
    MainWindow* window = started->Main();
    window->Doc().Reg() = FullRegister();
    if (RecomputeBalances(window->Doc().Reg()) != BalanceFit::Fits) std::abort();
    window->Invalidate();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    return started;
  }();
  return app->Main();
}

void BM_ScrollRegister100Steps(benchmark::State& state) {
  MainWindow* window = StartedMainWindow();
  auto* bar = qobject_cast<QScrollBar*>(window->Child<fw::ScrollBar>(kScrollBarId)->Widget());
  bool down = true;
  for (auto _ : state) {
    Scroll(bar, down);
    down = !down;
  }
}
BENCHMARK(BM_ScrollRegister100Steps)->Unit(benchmark::kMillisecond);

// The same six lines drawn by a widget of the plain Qt kind.
class PlainTable : public QWidget {
 public:
  PlainTable() : reg_(FullRegister()), bar_(new QScrollBar(Qt::Vertical, this)) {
    if (RecomputeBalances(reg_) != BalanceFit::Fits) std::abort();
    setFixedSize(633, 220);
    setAttribute(Qt::WA_OpaquePaintEvent);
    bar_->setRange(1, 195);
    bar_->setGeometry(613, 20, bar_->sizeHint().width(), 180);
    QObject::connect(bar_, &QScrollBar::actionTriggered, this,
                     [this] { update(QRect(10, 20, 600, 180)); });
  }
  QScrollBar* Bar() const { return bar_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setFont(fw::SystemFont());
    const int top = bar_->sliderPosition();
    for (int line = 0; line < table::kLines; ++line) {
      const RegisterRow& row = reg_.Row(top + line);
      const int y = table::LineY(line) + painter.fontMetrics().ascent();
      painter.setPen(Qt::black);
      for (const auto& [x, text] : {std::pair{13, row.Number.View()},
                                    {63, row.Date.View()},
                                    {130, row.Description.View()},
                                    {365, row.DepositAmount.View()},
                                    {465, row.CheckAmount.View()}})
        painter.drawText(x, y, QString::fromUtf8(text.data(), qsizetype(text.size())));
      painter.drawText(445, y, row.Cleared ? "X" : "   ");
      if (row.Balance.First() == '-') painter.setPen(Qt::red);
      painter.drawText(540, y, QString::fromUtf8(row.Balance.View().data()));
    }
  }

 private:
  Register reg_;
  QScrollBar* bar_;
};

void BM_PlainWidgetScroll100Steps(benchmark::State& state) {
  static PlainTable* table = [] {
    auto* made = new PlainTable;
    made->show();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    return made;
  }();
  bool down = true;
  for (auto _ : state) {
    Scroll(table->Bar(), down);
    down = !down;
  }
}
BENCHMARK(BM_PlainWidgetScroll100Steps)->Unit(benchmark::kMillisecond);

const bool kPair = CompareWithFloor("BM_ScrollRegister100Steps", "BM_PlainWidgetScroll100Steps",
                                    "100 scroll steps / plain Qt widget");

}  // namespace
}  // namespace penwick::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  return penwick::bench::RunBenchmarks(argc, argv);
}
