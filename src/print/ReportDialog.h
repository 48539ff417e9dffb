#pragma once
// The date-range dialog of the printed report ("PRINTREPORT"): a month, a day
// and a year list for each end of the range. Every pick is written into the
// document's report range at once; OK needs both months.

#include "framework/Dialog.h"

namespace fw {
class ComboBox;
}

namespace penwick {

class CommandHost;

inline constexpr int kFromMonthListId = 3;
inline constexpr int kFromDayListId = 4;
inline constexpr int kFromYearListId = 5;
inline constexpr int kToMonthListId = 6;
inline constexpr int kToDayListId = 7;
inline constexpr int kToYearListId = 8;

inline constexpr const char* kNoMonthMessage = "You must enter a Month";

class ReportDialog : public fw::Dialog {
 public:
  explicit ReportDialog(CommandHost& host);

  void Notify(int controlId, int code) override;

 protected:
  void Setup() override;
  bool CanClose() override;

 private:
  // Writes the selected item of list `id` into its range text.
  void Store(int id);

  CommandHost& host_;
  fw::ComboBox* fromMonthList_;
  fw::ComboBox* fromDayList_;
  fw::ComboBox* fromYearList_;
  fw::ComboBox* toMonthList_;
  fw::ComboBox* toDayList_;
  fw::ComboBox* toYearList_;
  bool toMonthChosen_ = false;
  bool fromMonthChosen_ = false;
};

}  // namespace penwick
