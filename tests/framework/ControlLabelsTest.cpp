// Which text labels which control, on layouts of the program's own dialogs
// (positions in dialog units, as their templates give them), and the names a
// running dialog gives its controls from it.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QTimer>

#include <map>

#include "framework/ControlLabels.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Resources.h"
#include "framework/Styles.h"

namespace {

using fw::LabelPiece;

// The flag tells a text, which can label others, from a control, which carries no words here.
LabelPiece Text(int x, int y, int cx, int cy, const char* words) {
  return {QRect(x, y, cx, cy), true, words};
}
LabelPiece Control(int x, int y, int cx, int cy) {
  return {QRect(x, y, cx, cy), false, {}};
}

// Piece is an index into the list of pieces under test, and so is By. By stays -1 both for a piece
// without a name and for a name put together from several texts.
struct Expected {
  std::size_t Piece;
  const char* Name;
  const char* Description;
  int By = -1;  // the text piece that alone is the name
};

void ExpectLabels(const std::vector<LabelPiece>& pieces, const std::vector<Expected>& expected) {
  // The labels come back one for each piece in the same order, so one index serves both lists. The
  // size is asserted first because the loop indexes without a check. Pieces not named in
  // `expected` are not looked at.
  const std::vector<fw::ControlLabel> labels = fw::LabelControls(pieces);
  ASSERT_EQ(labels.size(), pieces.size());
  for (const Expected& e : expected) {
    EXPECT_EQ(labels[e.Piece].Name.toStdString(), e.Name) << "piece " << e.Piece;
    EXPECT_EQ(labels[e.Piece].Description.toStdString(), e.Description) << "piece " << e.Piece;
    EXPECT_EQ(labels[e.Piece].By, e.By) << "piece " << e.Piece;
  }
}

// "Date" ends at x 138 + 57 = 195, just left of its field at 198. The memo lies only 10 units
// under "Pay to the order of", which ends at y 49 + 17 = 66, but that text already names field 9,
// so the memo stays unnamed.
TEST(ControlLabels, TextsBesideFieldsNameThemAndATitleOrATakenTextDoesNot) {
  // The check entry form: a title, four labelled fields, a memo line with no label.
  ExpectLabels(
      {
          Text(57, 5, 171, 12, "Enter Check Data"),    // 0
          Control(52, 102, 40, 14),                    // 1 Ok
          Control(2, 101, 40, 14),                     // 2 Cancel
          Text(138, 34, 57, 12, "Date"),               // 3
          Text(2, 49, 37, 17, "Pay to the order of"),  // 4
          Text(213, 55, 8, 13, "$"),                   // 5
          Text(2, 15, 18, 15, "NUM"),                  // 6
          Control(21, 13, 25, 12),                     // 7
          Control(198, 32, 33, 12),                    // 8
          Control(39, 54, 166, 13),                    // 9
          Control(220, 53, 43, 15),                    // 10
          Control(6, 76, 257, 15),                     // 11 memo
      },
      {{7, "NUM", "", 6},
       {8, "Date", "", 3},
       {9, "Pay to the order of", "", 4},
       {10, "$", "", 5},
       {11, "", ""},
       {0, "", ""}});
}

// In the first layout, "DATE" and "AMOUNT" end at y 35 and 34, right above the list at 36, while
// the wide text ends at 21. The nearest text is therefore not the name: the two side by side are
// column headings and become the description, from left to right, and the wide one above them is
// the name.
TEST(ControlLabels, ATextAboveNamesAListAndColumnHeadingsDescribeIt) {
  ExpectLabels(
      {
          Control(15, 36, 82, 85),                                     // 0
          Text(14, 3, 83, 18, "Double Click deposit info to DELETE"),  // 1
          Control(31, 127, 48, 18),                                    // 2 Finished
          Text(18, 26, 26, 9, "DATE"),                                 // 3
          Text(65, 25, 31, 9, "AMOUNT"),                               // 4
      },
      {{0, "Double Click deposit info to DELETE", "DATE, AMOUNT", 1}});
  // Two lists side by side, each under its own heading (trailing blanks dropped).
  ExpectLabels(
      {
          Control(19, 35, 57, 79),                                // 0
          Control(131, 35, 55, 79),                               // 1
          Text(13, 11, 69, 17, "Checks that have NOT CLEARED "),  // 2
          Text(122, 11, 69, 17, "Checks that have CLEARED "),     // 3
      },
      {{0, "Checks that have NOT CLEARED", "", 2}, {1, "Checks that have CLEARED", "", 3}});
  // A prompt over its field.
  ExpectLabels({Text(6, 6, 168, 10, "Input opening ballance"), Control(6, 20, 168, 12)},
               {{1, "Input opening ballance", "", 0}});
}

TEST(ControlLabels, AGridOfFieldsTakesItsRowAndColumnTexts) {
  // Rows "From:" and "To:", columns Month, Day and Year, a drop-down list in each cell.
  std::vector<LabelPiece> pieces = {
      Text(21, 24, 22, 9, "From:"), Text(20, 48, 21, 9, "To:"),  Text(50, 6, 22, 9, "Month"),
      Text(77, 6, 21, 9, "Day"),    Text(107, 6, 21, 9, "Year"),
  };
  // The rows are the outer loop, so after the five texts pieces 5 to 7 are the "From:" row and 8
  // to 10 the "To:" row.
  for (int y : {22, 46})
    for (int x : {48, 76, 104}) pieces.push_back(Control(x, y, 26, 12));
  // Each name joins the row's text and the column's, and By keeps its default of -1 since no
  // single text is the name. The lower row takes the column texts too, although they end at y 15,
  // 31 units above it, with the upper row in between.
  ExpectLabels(pieces, {{5, "From: Month", ""},
                        {6, "From: Day", ""},
                        {7, "From: Year", ""},
                        {8, "To: Month", ""},
                        {9, "To: Day", ""},
                        {10, "To: Year", ""}});
}

TEST(ControlLabels, AFarTextIsNoLabel) {
  // The heading ends at y 20, 60 units above the control at 80.
  ExpectLabels({Text(10, 10, 40, 10, "Heading"), Control(10, 80, 40, 12)}, {{1, "", ""}});
  // The control ends at x 50, 150 units before the text begins.
  ExpectLabels({Text(200, 10, 40, 10, "Right of it"), Control(10, 10, 40, 12)}, {{1, "", ""}});
}

}  // namespace

namespace {

using namespace fw;

// Edit 11 has one text beside it. The drop-down lists 15 and 16 share "From:" on their left and
// each have a column text above, so both ways of naming are met in one dialog.
constexpr ControlTemplate kLabelledControls[] = {
    {ControlKind::Static, 10, "Name", 4, 6, 24, 9, kSsLeft},
    {ControlKind::Edit, 11, "", 30, 4, 80, 12, kWsBorder | kWsTabStop},
    {ControlKind::Static, 12, "From:", 4, 42, 24, 9, kSsRight},
    {ControlKind::Static, 13, "Month", 32, 26, 24, 9, kSsLeft},
    {ControlKind::Static, 14, "Day", 62, 26, 24, 9, kSsLeft},
    {ControlKind::ComboBox, 15, nullptr, 30, 40, 28, 40, kWsTabStop},
    {ControlKind::ComboBox, 16, nullptr, 60, 40, 28, 40, kWsTabStop},
    {ControlKind::PushButton, 1, "OK", 4, 70, 40, 14, kBsDefPushButton},
};
constexpr DialogTemplate kLabelled{
    "LABELLED",       kWsPopup | kWsCaption | kDsModalFrame, 0, 0, 120, 90, "Labelled", nullptr, 0,
    kLabelledControls};

TEST(DialogNames, ControlsOfARunningDialogAreReadByTheirLabels) {
  resources::AddDialog(kLabelled);
  Dialog dialog(nullptr, "labelled");
  ASSERT_TRUE(dialog.Create());
  struct Read {
    QString Name, Description, LabelledBy, Value, Item;
  };
  std::map<int, Read> read;
  // Posted before RunModal so that it runs inside the dialog's loop, with the controls live. Its
  // EndDialog is what lets RunModal return; the references it captures stay valid because that
  // happens before the test ends.
  QTimer::singleShot(0, [&] {
    dialog.ComboBoxById(16)->Add("06");
    dialog.ComboBoxById(16)->Add("07");
    // Positions count from 0, so this selects "07". List 15 is left empty to show a drop-down list
    // without a value.
    dialog.ComboBoxById(16)->Select(1);
    for (int id : {11, 15, 16}) {
      QAccessibleInterface* iface =
          QAccessible::queryAccessibleInterface(dialog.ChildById(id)->Widget());
      Read& r = read[id];

      r.Name = iface->text(QAccessible::Name);
      r.Description = iface->text(QAccessible::Description);
      r.Value = iface->text(QAccessible::Value);
      // Asking for child 1 needs at least two children, which not every control read here must
      // have; Item stays empty otherwise.
      if (iface->childCount() > 1) r.Item = iface->child(1)->text(QAccessible::Name);
      // The names of all labelling objects are run together, so an unexpected second label would
      // show as a longer text.
      for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        r.LabelledBy += other->text(QAccessible::Name);
    }
    dialog.EndDialog(kIdOk);
  });
  dialog.RunModal();
  // Shows that the posted code ran for all three ids. Without it, read[11] and the others would
  // quietly insert blank entries.
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[11].Name, "Name");
  EXPECT_EQ(read[11].LabelledBy, "Name");
  // A drop-down list is named by its labels (Qt's own would give its value),
  // and its value, the description too, is one of its items.
  EXPECT_EQ(read[15].Name, "From: Month");
  // List 15 has no items, so it has no value to be described by.
  EXPECT_EQ(read[15].Description, "");
  EXPECT_EQ(read[16].Name, "From: Day");
  // Two texts make up this name, so neither is reported as the label, whereas edit 11 has its one
  // text as the label.
  EXPECT_EQ(read[16].LabelledBy, "");
  EXPECT_EQ(read[16].Value, "07");
  EXPECT_EQ(read[16].Description, "07");
  EXPECT_EQ(read[16].Item, "07");
}

}  // namespace
