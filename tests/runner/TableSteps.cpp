// The steps that look at the register table: the texts of its lines, the red
// of a balance, its pixels against a fresh paint, and what a screen reader
// reads of it.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QTest>

#include <cmath>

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

QString WithoutTrailingBlanks(QString text) {
  while (text.endsWith(' ')) text.chop(1);
  return text;
}

// Where `drawn` and `fresh` differ, cell by cell and then anywhere else: ""
// when they are the same.
std::string PixelDifference(const QImage& drawn, const QImage& fresh) {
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
                       QPoint(place.Rule - 1, RuleY(line + 1) - 1));
      if (const int n = differing(cell))
        return "line " + std::to_string(line) + " " + place.Name + ": " + std::to_string(n) +
               " pixels differ from a fresh paint";
      left = place.Rule;
    }
  }
  if (const int n = differing(QRect(QPoint(0, 0), drawn.deviceIndependentSize().toSize())))
    return std::to_string(n) + " pixels outside the cells differ from a fresh paint";
  return {};
}

}  // namespace

fw::Surface* Runner::TableSurface(std::string& found) const {
  penwick::MainWindow* main = app_.Main();
  fw::Surface* surface = main ? main->DrawingSurface() : nullptr;
  if (!surface) found = "the main window is not open";
  return surface;
}

// The table line (0 to 5) that the first argument names.
bool Runner::TableLine(const Step& step, int& line, std::string& found) const {
  if (!IntArg(step, 0, line, found)) return false;
  if (line >= 0 && line < penwick::table::kLines) return true;
  found = "table lines are 0 to 5";
  return false;
}

// row LINE "CELL"...: the seven texts of a table line as drawn.
Runner::Result Runner::OnRow(const Step& step, std::string& found) {
  int line = 0;
  if (!TableLine(step, line, found)) return Result::Fail;
  fw::Surface* surface = TableSurface(found);
  if (!surface) return Result::Fail;
  const int y = penwick::table::LineY(line);
  std::string shown;
  bool same = true;
  for (std::size_t i = 0; i < std::size(penwick::table::kCells); ++i) {
    const fw::DrawnText* drawn = fw::seams::TextAt(*surface, penwick::table::kCells[i].X, y);
    const QString text = drawn ? WithoutTrailingBlanks(drawn->Text) : QString();
    same = same && text == Arg(step, i + 1);
    if (i) shown += ' ';
    shown += Quoted(text);
  }
  if (same) return Result::Done;
  found = shown;
  return Result::Fail;
}

// red LINE yes|no: whether the line's balance is drawn in red.
Runner::Result Runner::OnRed(const Step& step, std::string& found) {
  int line = 0;
  if (!TableLine(step, line, found)) return Result::Fail;
  fw::Surface* surface = TableSurface(found);
  if (!surface) return Result::Fail;
  const fw::DrawnText* drawn =
      fw::seams::TextAt(*surface, penwick::table::kBalanceX, penwick::table::LineY(line));
  const bool red = drawn && drawn->Color == QColor(255, 0, 0);
  if (red == (step.Args[1].Text == "yes")) return Result::Done;
  found = red ? "red" : "not red";
  return Result::Fail;
}

namespace {

// What a rule looks like in `image` at the scale it was drawn at: the device
// pixels whose centres lie in its logical pixels, in the palette's text
// colour, with the palette's base colour beside it.
class RuleCheck {
 public:
  RuleCheck(const QImage& image, const QPalette& palette)
      : image_(image),
        ratio_(image.devicePixelRatio()),
        ink_(palette.color(QPalette::Text).rgb()),
        paper_(palette.color(QPalette::Base).rgb()) {}
  int Edge(int logical) const { return int(std::ceil(logical * ratio_ - 0.5)); }
  bool Ink(int x, int y) const { return Is(x, y, ink_); }
  bool Paper(int x, int y) const { return Is(x, y, paper_); }
  bool Is(int x, int y, QRgb colour) const {
    return image_.rect().contains(x, y) && (image_.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
  }
  // The vertical rule at `x`, from the grid's top to its bottom: whole, and
  // no wider than its own pixels below each horizontal rule, base beside it.
  std::string Vertical(int x) const {
    using namespace penwick::table;
    for (int y = Edge(kGridTop); y < Edge(RuleY(kLines)); ++y)
      for (int column = Edge(x); column < Edge(x + 1); ++column)
        if (!Ink(column, y))
          return At("the rule at x " + std::to_string(x) + " has a gap", column, y);
    for (int line = 0; line < kLines; ++line)
      for (int y = Edge(RuleY(line) + 1); y < Edge(RuleY(line) + 2); ++y)
        if (!Paper(Edge(x) - 1, y) || !Paper(Edge(x + 1), y))
          return At("the rule at x " + std::to_string(x) + " is doubled", Edge(x), y);
    return {};
  }
  // The horizontal rule at `y` across the grid: whole, and no taller than
  // its own pixels in the middle of each cell, base above and below it.
  std::string Horizontal(int y) const {
    using namespace penwick::table;
    const int right = kVerticalRules[std::size(kVerticalRules) - 1];
    for (int row = Edge(y); row < Edge(y + 1); ++row)
      for (int x = Edge(kVerticalRules[0]); x < Edge(right); ++x)
        if (!Ink(x, row)) return At("the rule at y " + std::to_string(y) + " has a gap", x, row);
    for (std::size_t i = 0; i + 1 < std::size(kVerticalRules); ++i) {
      const int middle = Edge((kVerticalRules[i] + kVerticalRules[i + 1]) / 2);
      if (!Paper(middle, Edge(y) - 1) || !Paper(middle, Edge(y + 1)))
        return At("the rule at y " + std::to_string(y) + " is doubled", middle, Edge(y));
    }
    return {};
  }

 private:
  static std::string At(const std::string& what, int x, int y) {
    return what + " at device pixel " + std::to_string(x) + "," + std::to_string(y);
  }
  const QImage& image_;
  qreal ratio_;
  QRgb ink_, paper_;
};

}  // namespace

// rules: every rule of the register table drawn once and whole, in device
// pixels, at whatever scale the screen has, in the palette's text colour on
// its base colour.
Runner::Result Runner::OnRules(const Step&, std::string& found) {
  fw::Surface* surface = TableSurface(found);
  if (!surface) return Result::Fail;
  { fw::DeviceContext flush = surface->Context(); }
  const RuleCheck check(surface->Image(), surface->palette());
  for (int x : penwick::table::kVerticalRules)
    if (found = check.Vertical(x); !found.empty()) return Result::Fail;
  for (int line = 0; line <= penwick::table::kLines; ++line)
    if (found = check.Horizontal(penwick::table::RuleY(line)); !found.empty()) return Result::Fail;
  return Result::Done;
}

// palette dark|light: the desktop's palette becomes a dark one (light text
// on a dark base), or the style's own again.
Runner::Result Runner::OnPalette(const Step& step, std::string& found) {
  if (step.Args[0].Text == "light") {
    QApplication::setPalette(QApplication::style()->standardPalette());
    return Result::Done;
  }
  if (step.Args[0].Text != "dark") {
    found = "palette dark|light";
    return Result::Fail;
  }
  QPalette dark;
  const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230);
  for (const auto& [role, colour] : {std::pair{QPalette::Window, window},
                                     {QPalette::WindowText, text},
                                     {QPalette::Base, base},
                                     {QPalette::AlternateBase, window},
                                     {QPalette::Text, text},
                                     {QPalette::Button, window},
                                     {QPalette::ButtonText, text},
                                     {QPalette::Highlight, QColor(42, 130, 218)},
                                     {QPalette::HighlightedText, QColor(Qt::white)}})
    dark.setColor(role, colour);
  QApplication::setPalette(dark);
  return Result::Done;
}

// The table as drawn so far against a fresh paint of the same register at
// the same scroll position; the fresh paint then stays on the window.
Runner::Result Runner::OnPixels(const Step&, std::string& found) {
  fw::Surface* surface = TableSurface(found);
  if (!surface) return Result::Fail;
  { fw::DeviceContext flush = surface->Context(); }
  const QImage drawn = surface->Image().copy();
  surface->Invalidate();
  { fw::DeviceContext paint = surface->Context(); }
  found = PixelDifference(drawn, surface->Image());
  return found.empty() ? Result::Done : Result::Fail;
}

// currentrow N: the register row the table's cursor stands on (0: none).
Runner::Result Runner::OnCurrentrow(const Step& step, std::string& found) {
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
Runner::Result Runner::OnTableclick(const Step& step, std::string& found) {
  int line = 0;
  if (step.Args.empty() || !TableLine(step, line, found)) return Result::Fail;
  fw::Surface* surface = TableSurface(found);
  if (!surface) return Result::Fail;
  const QString how = step.Args.size() > 1 ? Arg(step, 1) : QString();
  if (step.Args.size() > 2 || (!how.isEmpty() && how != "right" && how != "double")) {
    found = "tableclick LINE [right|double]";
    return Result::Fail;
  }
  const QPoint at(200, penwick::table::RuleY(line) + penwick::table::kLineHeight / 2);
  QPointer<QWidget> target = surface;
  Post([target, at, how] {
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
Runner::Result Runner::OnTablepicture(const Step& step, std::string& found) {
  fw::Surface* surface = TableSurface(found);
  if (!surface || step.Args.empty() || step.Args.size() > 2) {
    if (surface) found = "tablepicture \"NAME\" [same|differs]";
    return Result::Fail;
  }
  { fw::DeviceContext flush = surface->Context(); }
  const QImage now = surface->Image().copy();
  const QString name = Arg(step, 0);
  if (step.Args.size() == 1) {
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

// spoken LINE "CELL"...: the seven cells of the row drawn on a table line as
// a screen reader reads them, through the main window's accessible tree down
// to the table; a line without a row reads as empty cells, and a cell's
// description follows its text in parentheses. spoken headings "NAME"...: the
// names of the columns. spoken rows N: the number of rows the table has.
Runner::Result Runner::OnSpoken(const Step& step, std::string& found) {
  if (step.Args[0].Text == "headings") return SpokenLine(step, -1, found);
  if (step.Args[0].Text == "rows" && step.Args.size() == 2) return SpokenRows(step, found);
  if (step.Args.size() != 8) {
    found = "spoken LINE and seven cells, spoken headings and seven names, or spoken rows N";
    return Result::Fail;
  }
  int line = 0;
  if (!TableLine(step, line, found) || !TableSurface(found)) return Result::Fail;
  return SpokenLine(step, line, found);
}

Runner::Result Runner::SpokenRows(const Step& step, std::string& found) {
  QAccessibleInterface* table =
      FindAccessibleTable(QAccessible::queryAccessibleInterface(MainWidget()));
  if (!table) {
    found = "no accessible table in the main window";
    return Result::Fail;
  }
  const std::string rows = std::to_string(table->tableInterface()->rowCount());
  if (rows == Arg(step, 1).toStdString()) return Result::Done;
  found = rows + " rows";
  return Result::Fail;
}

Runner::Result Runner::SpokenLine(const Step& step, int line, std::string& found) {
  QAccessibleInterface* table =
      FindAccessibleTable(QAccessible::queryAccessibleInterface(MainWidget()));
  if (!table) {
    found = "no accessible table in the main window";
    return Result::Fail;
  }
  QAccessibleTableInterface* cells = table->tableInterface();
  // Register row N, the accessible table's row N - 1, is drawn on line N - top.
  const int row = line < 0 ? -1 : app_.Main()->TopRow() - 1 + line;
  std::string spoken;
  bool same = cells->columnCount() == 7;
  for (int column = 0; column < cells->columnCount(); ++column) {
    QAccessibleInterface* cell = row < 0 ? nullptr : cells->cellAt(row, column);
    QString text = line < 0 ? cells->columnDescription(column)
                   : cell   ? cell->text(QAccessible::Name)
                            : "";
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
