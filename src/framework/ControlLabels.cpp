#include "ControlLabels.h"

#include <QStringList>
#include <algorithm>

namespace fw {
namespace {

bool overlapsVertically(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}
// Whether `above` stands in the same column as `control`, over at least half
// of it (with `sideOnly`, wherever it stands).
bool stacked(const QRect& above, const QRect& control, bool sideOnly = false) {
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
      if (pieces_[c].isText) continue;
      beside_[c] = nearestLeft(c, true);
      if (beside_[c] >= 0) taken_[std::size_t(beside_[c])] = true;
    }
    std::vector<ControlLabel> labels(n);
    for (std::size_t c = 0; c < n; ++c)
      if (!pieces_[c].isText) labels[c] = label(c);
    return labels;
  }

 private:
  QString text(int i) const { return pieces_[std::size_t(i)].text.trimmed(); }

  // The nearest text to the left on the line of `c`; with `adjacent`, only
  // one with no control between.
  int nearestLeft(std::size_t c, bool adjacent) const {
    const QRect& rect = pieces_[c].rect;
    int best = -1;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      const LabelPiece& piece = pieces_[i];
      if (!piece.isText || piece.text.trimmed().isEmpty() || piece.rect.right() > rect.left() + 2 ||
          !overlapsVertically(piece.rect, rect))
        continue;
      if (best < 0 || piece.rect.right() > pieces_[std::size_t(best)].rect.right()) best = int(i);
    }
    if (best < 0 || !adjacent) return best;
    const QRect& label = pieces_[std::size_t(best)].rect;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      const QRect& other = pieces_[i].rect;
      if (i != c && !pieces_[i].isText && overlapsVertically(other, rect) &&
          other.left() >= label.right() && other.right() <= rect.left())
        return -1;
    }
    return best;
  }

  // The top of the column that `c` stands at the foot of: the topmost control
  // of its width stacked over it, each within twice its height of the next and
  // with no text between them.
  int columnTop(std::size_t c) const {
    const QRect& rect = pieces_[c].rect;
    int top = rect.top();
    for (bool moved = true; moved;) {
      moved = false;
      for (const LabelPiece& piece : pieces_) {
        if (piece.isText || !stacked(piece.rect, rect) || !stacked(rect, piece.rect, true) ||
            piece.rect.top() >= top || top - piece.rect.bottom() > 2 * rect.height())
          continue;
        const bool textBetween = std::any_of(pieces_.begin(), pieces_.end(), [&](const auto& t) {
          return t.isText && t.rect.top() > piece.rect.bottom() && t.rect.bottom() < top &&
                 headingFor(t, rect, top);
        });
        if (textBetween) continue;
        top = piece.rect.top();
        moved = true;
      }
    }
    return top;
  }

  bool headingFor(const LabelPiece& piece, const QRect& rect, int top) const {
    const int middle = piece.rect.center().x();
    return piece.isText && !piece.text.trimmed().isEmpty() && piece.rect.bottom() < top + 2 &&
           middle >= rect.left() && middle <= rect.right() &&
           piece.rect.width() * 2 <= rect.width() * 3;
  }

  ControlLabel label(std::size_t c) const {
    ControlLabel result;
    if (beside_[c] >= 0) {
      result.name = text(beside_[c]);
      result.by = beside_[c];
    }

    const QRect& rect = pieces_[c].rect;
    const int top = columnTop(c);
    // The free headings above the column, nearest line first.
    std::vector<int> above;
    for (std::size_t i = 0; i < pieces_.size(); ++i)
      if (!taken_[i] && headingFor(pieces_[i], rect, top)) above.push_back(int(i));
    std::sort(above.begin(), above.end(), [this](int a, int b) {
      return pieces_[std::size_t(a)].rect.bottom() > pieces_[std::size_t(b)].rect.bottom();
    });
    if (above.empty() ||
        top - pieces_[std::size_t(above.front())].rect.bottom() > 2 * rect.height())
      return result;
    std::vector<int> line;  // the nearest line of headings, left to right
    for (int i : above)
      if (overlapsVertically(pieces_[std::size_t(i)].rect,
                             pieces_[std::size_t(above.front())].rect))
        line.push_back(i);
    std::sort(line.begin(), line.end(), [this](int a, int b) {
      return pieces_[std::size_t(a)].rect.left() < pieces_[std::size_t(b)].rect.left();
    });

    QString heading;
    int headingBy = -1;
    if (line.size() == 1) {
      heading = text(line.front());
      headingBy = line.front();
    } else {
      QStringList columns;
      for (int i : line) columns << text(i);
      result.description = columns.join(", ");
      for (int i : above)
        if (std::find(line.begin(), line.end(), i) == line.end()) {
          heading = text(i);
          headingBy = i;
          break;
        }
    }
    if (result.name.isEmpty()) {
      const int row = nearestLeft(c, false);
      result.name = row >= 0 && !heading.isEmpty() ? text(row) + " " + heading : heading;
      result.by = row >= 0 ? -1 : headingBy;
    } else if (!heading.isEmpty() && line.size() == 1 &&
               stacked(pieces_[std::size_t(line.front())].rect, rect)) {
      // A heading over a column of controls with row labels: "From: Month".
      result.name += " " + heading;
      result.by = -1;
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
