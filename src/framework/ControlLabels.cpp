#include "ControlLabels.h"

#include <QStringList>
#include <algorithm>

namespace fw {
namespace {

bool OverlapsVertically(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}
// Whether `above` stands in the same column as `control`, over at least half
// of it (with `sideOnly`, wherever it stands).
bool Stacked(const QRect& above, const QRect& control, bool sideOnly = false) {
  const int shared =
      std::min(above.right(), control.right()) - std::max(above.left(), control.left()) + 1;
  return (sideOnly || above.bottom() < control.top()) && shared * 2 >= control.width();
}

class Labeller {
 public:
  explicit Labeller(const std::vector<LabelPiece>& pieces) : pieces_(pieces) {}

  std::vector<ControlLabel> Run() {
    const std::size_t n = pieces_.size();
    beside_.assign(n, -1);
    taken_.assign(n, false);
    for (std::size_t c = 0; c < n; ++c) {
      if (pieces_[c].IsText) continue;
      beside_[c] = NearestLeft(c, true);
      if (beside_[c] >= 0) taken_[std::size_t(beside_[c])] = true;
    }
    std::vector<ControlLabel> labels(n);
    for (std::size_t c = 0; c < n; ++c)
      if (!pieces_[c].IsText) labels[c] = Label(c);
    return labels;
  }

 private:
  QString Text(int i) const { return pieces_[std::size_t(i)].Text.trimmed(); }

  // The nearest text to the left on the line of `c`; with `adjacent`, only
  // one with no control between.
  int NearestLeft(std::size_t c, bool adjacent) const {
    const QRect& rect = pieces_[c].Rect;
    int best = -1;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      const LabelPiece& piece = pieces_[i];
      if (!piece.IsText || piece.Text.trimmed().isEmpty() || piece.Rect.right() > rect.left() + 2 ||
          !OverlapsVertically(piece.Rect, rect))
        continue;
      if (best < 0 || piece.Rect.right() > pieces_[std::size_t(best)].Rect.right()) best = int(i);
    }
    if (best < 0 || !adjacent) return best;
    const QRect& label = pieces_[std::size_t(best)].Rect;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      const QRect& other = pieces_[i].Rect;
      if (i != c && !pieces_[i].IsText && OverlapsVertically(other, rect) &&
          other.left() >= label.right() && other.right() <= rect.left())
        return -1;
    }
    return best;
  }

  // The top of the column that `c` stands at the foot of: the topmost control
  // of its width stacked over it, each within twice its height of the next and
  // with no text between them.
  int ColumnTop(std::size_t c) const {
    const QRect& rect = pieces_[c].Rect;
    int top = rect.top();
    for (bool moved = true; moved;) {
      moved = false;
      for (const LabelPiece& piece : pieces_) {
        if (piece.IsText || !Stacked(piece.Rect, rect) || !Stacked(rect, piece.Rect, true) ||
            piece.Rect.top() >= top || top - piece.Rect.bottom() > 2 * rect.height())
          continue;
        const bool textBetween = std::any_of(pieces_.begin(), pieces_.end(), [&](const auto& t) {
          return t.IsText && t.Rect.top() > piece.Rect.bottom() && t.Rect.bottom() < top &&
                 HeadingFor(t, rect, top);
        });
        if (textBetween) continue;
        top = piece.Rect.top();
        moved = true;
      }
    }
    return top;
  }

  bool HeadingFor(const LabelPiece& piece, const QRect& rect, int top) const {
    const int middle = piece.Rect.center().x();
    return piece.IsText && !piece.Text.trimmed().isEmpty() && piece.Rect.bottom() < top + 2 &&
           middle >= rect.left() && middle <= rect.right() &&
           piece.Rect.width() * 2 <= rect.width() * 3;
  }

  ControlLabel Label(std::size_t c) const {
    ControlLabel result;
    if (beside_[c] >= 0) {
      result.Name = Text(beside_[c]);
      result.By = beside_[c];
    }

    const QRect& rect = pieces_[c].Rect;
    const int top = ColumnTop(c);
    // The free headings above the column, nearest line first.
    std::vector<int> above;
    for (std::size_t i = 0; i < pieces_.size(); ++i)
      if (!taken_[i] && HeadingFor(pieces_[i], rect, top)) above.push_back(int(i));
    std::sort(above.begin(), above.end(), [this](int a, int b) {
      return pieces_[std::size_t(a)].Rect.bottom() > pieces_[std::size_t(b)].Rect.bottom();
    });
    if (above.empty() ||
        top - pieces_[std::size_t(above.front())].Rect.bottom() > 2 * rect.height())
      return result;
    std::vector<int> line;  // the nearest line of headings, left to right
    for (int i : above)
      if (OverlapsVertically(pieces_[std::size_t(i)].Rect,
                             pieces_[std::size_t(above.front())].Rect))
        line.push_back(i);
    std::sort(line.begin(), line.end(), [this](int a, int b) {
      return pieces_[std::size_t(a)].Rect.left() < pieces_[std::size_t(b)].Rect.left();
    });

    QString heading;
    int headingBy = -1;
    if (line.size() == 1) {
      heading = Text(line.front());
      headingBy = line.front();
    } else {
      QStringList columns;
      for (int i : line) columns << Text(i);
      result.Description = columns.join(", ");
      for (int i : above)
        if (std::find(line.begin(), line.end(), i) == line.end()) {
          heading = Text(i);
          headingBy = i;
          break;
        }
    }
    if (result.Name.isEmpty()) {
      const int row = NearestLeft(c, false);
      result.Name = row >= 0 && !heading.isEmpty() ? Text(row) + " " + heading : heading;
      result.By = row >= 0 ? -1 : headingBy;
    } else if (!heading.isEmpty() && line.size() == 1 &&
               Stacked(pieces_[std::size_t(line.front())].Rect, rect)) {
      // A heading over a column of controls with row labels: "From: Month".
      result.Name += " " + heading;
      result.By = -1;
    }
    return result;
  }

  const std::vector<LabelPiece>& pieces_;
  std::vector<int> beside_;
  std::vector<bool> taken_;
};

}  // namespace

std::vector<ControlLabel> LabelControls(const std::vector<LabelPiece>& pieces) {
  return Labeller(pieces).Run();
}

}  // namespace fw
