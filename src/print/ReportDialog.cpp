/*
 * Lets the user pick the two dates of a report from month, day and year lists and writes them as
 * MM/DD/YY into the document's report range. Setup fills the lists and preselects today's day and
 * year, but no month. A changed selection goes through Notify to Store at once, so picks made
 * before a cancel stay in the range. CanClose insists on both months, then stores all six lists
 * again.
 */
#include "ReportDialog.h"

#include <memory>

#include "ReportRange.h"
#include "document/Document.h"
#include "framework/Controls.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"

namespace penwick {
namespace {

constexpr unsigned kListStyle = fw::kWsChild | fw::kWsVisible | fw::kWsVScroll | fw::kWsGroup |
                                fw::kWsTabStop | fw::kCbsAutoHScroll | fw::kCbsSort |
                                fw::kCbsDropDownList;
// The months stay in calendar order.
constexpr unsigned kMonthListStyle = kListStyle & ~fw::kCbsSort;

fw::ComboBox* MakeList(fw::Dialog& dialog, int id, const char* name, int x, int y, unsigned style) {
  // The dialog takes ownership of the list; the pointer returned and kept in the members does not
  // own it.
  fw::ComboBox* list =
      dialog.AddChild(std::make_unique<fw::ComboBox>(id, QRect(x, y, 50, 100), style));
  list->SetName(name);
  return list;
}

void Fill(fw::ComboBox* list, const std::vector<std::string>& items) {
  for (const std::string& item : items) list->Add(item);
}

}  // namespace

ReportDialog::ReportDialog(CommandHost& host)
    : fw::Dialog(&host.Owner(), "printreport"),
      host_(host),
      fromMonthList_(MakeList(*this, kFromMonthListId, "FromMonth", 90, 40, kMonthListStyle)),
      fromDayList_(MakeList(*this, kFromDayListId, "FromDay", 150, 40, kListStyle)),
      fromYearList_(MakeList(*this, kFromYearListId, "FromYear", 210, 40, kListStyle)),
      toMonthList_(MakeList(*this, kToMonthListId, "ToMonth", 90, 90, kMonthListStyle)),
      toDayList_(MakeList(*this, kToDayListId, "ToDay", 150, 90, kListStyle)),
      toYearList_(MakeList(*this, kToYearListId, "ToYear", 210, 90, kListStyle)) {}

void ReportDialog::Setup() {
  fw::Dialog::Setup();
  // The months must be picked anew each time the dialog is set up, even when the range still holds
  // those of an earlier report.
  toMonthChosen_ = false;
  fromMonthChosen_ = false;
  const std::vector<std::string> months(kReportMonths.begin(), kReportMonths.end());
  Fill(fromMonthList_, months);
  Fill(toMonthList_, months);
  const std::vector<std::string> days = ReportDayItems();
  Fill(fromDayList_, days);
  Fill(toDayList_, days);

  const TodayTexts today = host_.GetToday();
  // Today's year is passed in so that it is among the items and can be selected below.
  const std::vector<std::string> years = ReportYearItems(host_.Doc().Reg(), today.YearText);
  Fill(fromYearList_, years);
  Fill(toYearList_, years);

  fromDayList_->SelectString(today.DayText);
  fromYearList_->SelectString(today.YearText);
  toDayList_->SelectString(today.DayText);
  toYearList_->SelectString(today.YearText);
}

void ReportDialog::Notify(int controlId, int code) {
  // The six list ids run without a gap from 3 to 8, so one range test covers them; a new list id
  // has to keep to this order, which Store relies on too.
  if (controlId >= kFromMonthListId && controlId <= kToYearListId) {
    if (code == fw::kCbnSelChange) Store(controlId);
    return;
  }
  fw::Dialog::Notify(controlId, code);
}

void ReportDialog::Store(int id) {
  fw::ComboBox* list = ComboBoxById(id);
  const int selected = list ? list->Selected() : -1;
  if (selected < 0) return;
  const std::string item = list->ItemText(selected);
  // Ids 3 to 5 belong to the start of the range and 6 to 8 to its end.
  const bool from = id <= kFromYearListId;
  ReportRange& report = host_.Doc().Report();
  std::string& range = from ? report.From : report.To;
  // Makes sure all eight positions exist before single characters are replaced; the slashes are
  // not set here.
  range.resize(8, ' ');
  switch (id) {
    case kFromMonthListId:
    case kToMonthListId: {
      // The old digits go in as starting values because MonthToDigits leaves `ones` alone for a
      // name it does not know. "Oct" turns "03/15/93" into "10/15/93".
      char tens = range[0];
      char ones = range[1];
      MonthToDigits(item, tens, ones);
      range[0] = tens;
      range[1] = ones;
      (from ? fromMonthChosen_ : toMonthChosen_) = true;
      return;
    }
    case kFromDayListId:
    case kToDayListId:
      // The day takes positions 3 and 4: "09" turns "10/15/93" into "10/09/93".
      range.replace(3, 2, item.substr(0, 2));
      return;
    default:
      // What remains are the two year lists, whose digits take positions 6 and 7.
      range.replace(6, 2, item.substr(0, 2));
      return;
  }
}

bool ReportDialog::CanClose() {
  if (!fromMonthChosen_ || !toMonthChosen_) {
    fw::MessageBox(this, kNoMonthMessage, "Penwick", fw::kMbOk);
    return false;
  }
  // Preselected days and years the user never touched must reach the range too, so every list is
  // stored, not only the changed ones.
  for (int id : {kToMonthListId, kFromMonthListId, kFromDayListId, kFromYearListId, kToDayListId,
                 kToYearListId})
    Store(id);
  return true;
}

}  // namespace penwick
