/*
 * Lets the user assign a CSV file's columns through one drop-down list per field and shows at once
 * how the first lines would be read. Setup fills the lists, Choice turns their selections into a
 * CsvColumns, and both the sample and CanClose work from that. The sample goes through
 * ReadCsvStatement itself, so it follows the same rules as the import.
 */
#include "CsvColumnsDialog.h"

#include <array>
#include <optional>
#include <string>

#include "ImportReview.h"
#include "framework/Controls.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "resources/ImportDialogIds.h"

namespace penwick {
namespace {

constexpr const char* kNone = "(none)";

// Ties a list's control id to the CsvColumns member it sets, so that one loop can fill all the
// lists and another can read them.
struct ColumnList {
  int Id;
  std::optional<std::size_t> CsvColumns::*Column;
};
constexpr std::array<ColumnList, 6> kLists = {{
    {kColumnsDateId, &CsvColumns::Date},
    {kColumnsDescriptionId, &CsvColumns::Description},
    {kColumnsAmountId, &CsvColumns::Amount},
    {kColumnsMoneyOutId, &CsvColumns::MoneyOut},
    {kColumnsMoneyInId, &CsvColumns::MoneyIn},
    {kColumnsNumberId, &CsvColumns::Number},
}};

}  // namespace

// The header and `chosen` are kept as references and must outlive the dialog.
CsvColumnsDialog::CsvColumnsDialog(fw::Window* owner, const CsvHeader& header, CsvColumns& chosen)
    : fw::Dialog(owner, "CSVCOLUMNS"), header_(header), chosen_(chosen) {
  NameControl(kColumnsSampleId, "The first lines as read");
}

void CsvColumnsDialog::Setup() {
  fw::Dialog::Setup();
  for (const ColumnList& list : kLists) {
    fw::ComboBox* combo = ComboBoxById(list.Id);
    if (!combo) continue;
    combo->Add(kNone);
    for (const std::string& name : header_.Names) combo->Add(name.empty() ? "(no name)" : name);
    const std::optional<std::size_t> known = header_.Known.*list.Column;
    // Item 0 is "(none)", so each column sits one place lower: column 2 is item 3. Choice takes
    // the 1 off again.
    combo->Select(known ? static_cast<int>(*known) + 1 : 0);
  }
  // This must follow the loop, since the sample is read from the lists' selections.
  ShowSample();
}

CsvColumns CsvColumnsDialog::Choice() const {
  CsvColumns columns;
  for (const ColumnList& list : kLists) {
    const fw::ComboBox* combo = ComboBoxById(list.Id);
    const int selected = combo ? combo->Selected() : 0;
    if (selected > 0) columns.*list.Column = static_cast<std::size_t>(selected - 1);
  }
  // An amount column outranks the pair. Clearing the pair also keeps its texts out of the search
  // for the decimal mark in ReadCsvStatement.
  if (columns.Amount) columns.MoneyOut = columns.MoneyIn = std::nullopt;
  return columns;
}

// The first lines as the choice reads them: through the reader itself.
void CsvColumnsDialog::ShowSample() {
  fw::ListBox* sample = ListBoxById(kColumnsSampleId);
  if (!sample) return;
  while (sample->Count() > 0) sample->Delete(0);
  const CsvColumns columns = Choice();
  if (!columns.Enough()) {
    sample->Add("Choose the date, and the amount or both of money out and money in.");
    return;
  }
  // The sample written again as CSV, under a header of placeholders.
  std::string text;
  // Every field is quoted and its quotes are doubled, so that commas, quotes and line breaks
  // inside a value come through the second reading unchanged.
  const auto field = [&](std::size_t i, const std::string& value) {
    if (i > 0) text.push_back(',');
    text.push_back('"');
    for (const char c : value) {
      if (c == '"') text.push_back('"');
      text.push_back(c);
    }
    text.push_back('"');
  };
  // The reader takes the first record for the header, so without this line the first sample record
  // would be lost. The names do not matter, as the columns are passed in.
  for (std::size_t i = 0; i < header_.Names.size(); ++i) field(i, "h");
  text.push_back('\n');
  for (const auto& record : header_.Sample) {
    for (std::size_t i = 0; i < record.size(); ++i) field(i, record[i]);
    text.push_back('\n');
  }
  const Result<StatementFile> read = ReadCsvStatement(text, &columns);
  if (!read) return;
  const Register none;
  // An entry with a problem is listed as refused with its reason, so the user sees that a chosen
  // column does not fit.
  for (const StatementEntry& entry : read.Value().First.Entries) {
    PlannedLine line;
    if (!entry.Problem.empty()) {
      line.Action = LineAction::Refused;
      line.Reason = entry.Problem;
    }
    sample->Add(ReviewLineText(entry, line, none));
  }
}

void CsvColumnsDialog::Notify(int controlId, int code) {
  for (const ColumnList& list : kLists)
    if (list.Id == controlId) {
      // Only a new selection needs a new sample; other notices from these lists end here and do
      // not reach the base class.
      if (code == fw::kCbnSelChange) ShowSample();
      return;
    }
  fw::Dialog::Notify(controlId, code);
}

bool CsvColumnsDialog::CanClose() {
  const CsvColumns columns = Choice();
  // A choice that is not enough leaves the caller's `chosen` as it was.
  if (!columns.Enough()) {
    fw::MessageBox(
        this, "Choose the column of the date, and the amount or both of money out and money in.",
        "Import", fw::kMbOk | fw::kMbIconExclamation);
    return false;
  }
  chosen_ = columns;
  return true;
}

}  // namespace penwick
