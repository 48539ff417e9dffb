// The steps that look at the register table: the texts of its lines, the red
// of a balance, its pixels against a fresh paint, and what a screen reader
// reads of it.
#include <QAccessible>
#include <QPointer>
#include <QTest>

#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "UiProbe.h"
#include "app/MainWindow.h"
#include "app/PenwickApplication.h"
#include "app/RegisterTable.h"
#include "framework/DeviceContext.h"
#include "framework/Surface.h"
#include "framework/TestSeams.h"

namespace scenario {
namespace {

QString withoutTrailingBlanks(QString text) {
  while (text.endsWith(' ')) text.chop(1);
  return text;
}

// Where `drawn` and `fresh` differ, cell by cell and then anywhere else: ""
// when they are the same.
std::string pixelDifference(const QImage& drawn, const QImage& fresh) {
  if (drawn.size() != fresh.size()) return "the surface changed its size";
  const qreal ratio = drawn.devicePixelRatio();
  auto differing = [&](const QRect& logical) {
    const QRect area = QRect(logical.topLeft() * ratio, logical.size() * ratio) & drawn.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        count += drawn.pixel(x, y) != fresh.pixel(x, y);
    return count;
  };
  using namespace penwick::table;
  for (int line = 0; line < kLines; ++line) {
    int left = kVerticalRules[0];
    for (const CellPlace& place : kCells) {
      const QRect cell(QPoint(left + 1, RuleY(line) + 1),
                       QPoint(place.rule - 1, RuleY(line + 1) - 1));
      if (const int n = differing(cell))
        return "line " + std::to_string(line) + " " + place.name + ": " + std::to_string(n) +
               " pixels differ from a fresh paint";
      left = place.rule;
    }
  }
  if (const int n = differing(QRect(QPoint(0, 0), drawn.deviceIndependentSize().toSize())))
    return std::to_string(n) + " pixels outside the cells differ from a fresh paint";
  return {};
}

}  // namespace

fw::Surface* Runner::tableSurface(std::string& found) const {
  penwick::MainWindow* main = app_.Main();
  fw::Surface* surface = main ? main->DrawingSurface() : nullptr;
  if (!surface) found = "the main window is not open";
  return surface;
}

// The table line (0 to 5) that the first argument names.
bool Runner::tableLine(const Step& step, int& line, std::string& found) const {
  if (!IntArg(step, 0, line, found)) return false;
  if (line >= 0 && line < penwick::table::kLines) return true;
  found = "table lines are 0 to 5";
  return false;
}

// row LINE "CELL"...: the seven texts of a table line as drawn.
Runner::Result Runner::onRow(const Step& step, std::string& found) {
  int line = 0;
  if (!tableLine(step, line, found)) return Result::Fail;
  fw::Surface* surface = tableSurface(found);
  if (!surface) return Result::Fail;
  const int y = penwick::table::LineY(line);
  std::string shown;
  bool same = true;
  for (std::size_t i = 0; i < std::size(penwick::table::kCells); ++i) {
    const fw::DrawnText* drawn = fw::seams::TextAt(*surface, penwick::table::kCells[i].x, y);
    const QString text = drawn ? withoutTrailingBlanks(drawn->Text) : QString();
    same = same && text == Arg(step, i + 1);
    if (i) shown += ' ';
    shown += Quoted(text);
  }
  if (same) return Result::Done;
  found = shown;
  return Result::Fail;
}

// red LINE yes|no: whether the line's balance is drawn in red.
Runner::Result Runner::onRed(const Step& step, std::string& found) {
  int line = 0;
  if (!tableLine(step, line, found)) return Result::Fail;
  fw::Surface* surface = tableSurface(found);
  if (!surface) return Result::Fail;
  const fw::DrawnText* drawn =
      fw::seams::TextAt(*surface, penwick::table::kBalanceX, penwick::table::LineY(line));
  const bool red = drawn && drawn->Color == QColor(255, 0, 0);
  if (red == (step.args[1].text == "yes")) return Result::Done;
  found = red ? "red" : "not red";
  return Result::Fail;
}

// The table as drawn so far against a fresh paint of the same register at
// the same scroll position; the fresh paint then stays on the window.
Runner::Result Runner::onPixels(const Step&, std::string& found) {
  fw::Surface* surface = tableSurface(found);
  if (!surface) return Result::Fail;
  { fw::DeviceContext flush = surface->Context(); }
  const QImage drawn = surface->Image().copy();
  surface->Invalidate();
  { fw::DeviceContext paint = surface->Context(); }
  found = pixelDifference(drawn, surface->Image());
  return found.empty() ? Result::Done : Result::Fail;
}

// currentrow N: the register row the table's cursor stands on (0: none).
Runner::Result Runner::onCurrentrow(const Step& step, std::string& found) {
  int row = 0;
  if (!IntArg(step, 0, row, found)) return Result::Fail;
  penwick::MainWindow* main = app_.Main();
  if (!main) {
    found = "the main window is not open";
    return Result::Fail;
  }
  if (main->CurrentRow() == row) return Result::Done;
  found = std::to_string(main->CurrentRow());
  return Result::Fail;
}

// tableclick LINE [right|double]: a click of the left button (or the right
// one, or a double click) in the description cell of a table line.
Runner::Result Runner::onTableclick(const Step& step, std::string& found) {
  int line = 0;
  if (step.args.empty() || !tableLine(step, line, found)) return Result::Fail;
  fw::Surface* surface = tableSurface(found);
  if (!surface) return Result::Fail;
  const QString how = step.args.size() > 1 ? Arg(step, 1) : QString();
  if (step.args.size() > 2 || (!how.isEmpty() && how != "right" && how != "double")) {
    found = "tableclick LINE [right|double]";
    return Result::Fail;
  }
  const QPoint at(200, penwick::table::RuleY(line) + penwick::table::kLineHeight / 2);
  QPointer<QWidget> target = surface;
  post([target, at, how] {
    if (!target) return;
    if (how == "right") {
      QTest::mouseClick(target, Qt::RightButton, {}, at);
    } else {
      QTest::mouseClick(target, Qt::LeftButton, {}, at);
      if (how == "double") QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    }
  });
  return Result::Done;
}

// tablepicture "NAME": keeps the table's pixels under NAME;
// tablepicture "NAME" same|differs: the table is drawn as in that picture, or not.
Runner::Result Runner::onTablepicture(const Step& step, std::string& found) {
  fw::Surface* surface = tableSurface(found);
  if (!surface || step.args.empty() || step.args.size() > 2) {
    if (surface) found = "tablepicture \"NAME\" [same|differs]";
    return Result::Fail;
  }
  { fw::DeviceContext flush = surface->Context(); }
  const QImage now = surface->Image().copy();
  const QString name = Arg(step, 0);
  if (step.args.size() == 1) {
    pictures_[name] = now;
    return Result::Done;
  }
  const QString how = Arg(step, 1);
  const auto kept = pictures_.find(name);
  if (kept == pictures_.end() || (how != "same" && how != "differs")) {
    found = kept == pictures_.end() ? "no picture kept as " + Quoted(name) : "same|differs";
    return Result::Fail;
  }
  if ((kept->second == now) == (how == "same")) return Result::Done;
  found = how == "same" ? "it is drawn differently" : "it is drawn the same";
  return Result::Wait;  // the focus may still be on its way
}

// spoken LINE "CELL"...: the seven cells of a table line as a screen reader
// reads them, through the main window's accessible tree down to the table; a
// cell's description follows its text in parentheses. spoken headings "NAME"...:
// the names of the columns.
Runner::Result Runner::onSpoken(const Step& step, std::string& found) {
  if (step.args[0].text == "headings") return spokenLine(step, -1, found);
  int line = 0;
  if (!tableLine(step, line, found) || !tableSurface(found)) return Result::Fail;
  return spokenLine(step, line, found);
}

Runner::Result Runner::spokenLine(const Step& step, int line, std::string& found) {
  QAccessibleInterface* table =
      FindAccessibleTable(QAccessible::queryAccessibleInterface(mainWidget()));
  if (!table) {
    found = "no accessible table in the main window";
    return Result::Fail;
  }
  QAccessibleTableInterface* cells = table->tableInterface();
  std::string spoken;
  bool same = cells->columnCount() == 7;
  for (int column = 0; column < cells->columnCount(); ++column) {
    QAccessibleInterface* cell = line < 0 ? nullptr : cells->cellAt(line, column);
    QString text = line < 0 ? cells->columnDescription(column)
                   : cell   ? cell->text(QAccessible::Name)
                            : "(no cell)";
    if (cell && !cell->text(QAccessible::Description).isEmpty())
      text += " (" + cell->text(QAccessible::Description) + ")";
    same = same && text == Arg(step, std::size_t(column) + 1);
    if (column) spoken += ' ';
    spoken += Quoted(cells->columnDescription(column)) + "=" + Quoted(text);
  }
  if (same) return Result::Done;
  found = spoken;
  return Result::Fail;
}

}  // namespace scenario
