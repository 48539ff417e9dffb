#pragma once
// Which static text labels which control of a dialog, for the names that
// assistive technologies read: templates say nothing of it, so it is told
// from where the texts stand, as a sighted user tells it.
//
// - A text just to the left of a control on its line (no other control in
//   between) labels it, and labels nothing else.
// - Otherwise, or besides, a heading may stand above the control: the nearest
//   free text above whose middle lies over the control, no wider than half as
//   much again as the control, and close above it (or above the controls
//   stacked over it in the same column).
// - A control with a heading but no text beside it is named by that heading;
//   one with a text beside it further along its line (past other controls)
//   by that text and the heading. Several headings side by side on the
//   nearest line are column headings: they become the description, and the
//   line above them, if any, the name.

#include <QRect>
#include <QString>
#include <vector>

namespace fw {

struct LabelPiece {
  QRect Rect;
  bool IsText;   // a static text; otherwise a control that wants a name
  QString Text;  // of a static text
};

struct ControlLabel {
  QString Name;
  QString Description;
  int By = -1;  // the one text piece the name is, if it is one
};

// One entry per piece (empty for static texts and for controls with no label).
std::vector<ControlLabel> LabelControls(const std::vector<LabelPiece>& pieces);

}  // namespace fw
