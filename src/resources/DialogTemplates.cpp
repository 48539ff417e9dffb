// The dialog templates, positions and sizes in dialog units.
#include <array>

#include "ImportDialogIds.h"
#include "MenuResource.h"
#include "framework/Styles.h"

namespace penwick {
namespace {

using fw::ControlKind;
using fw::ControlTemplate;
using fw::DialogTemplate;
using namespace fw;  // the style bits

// Shared by the five edit fields of ADDCHECK: each has a border and can be reached with Tab.
constexpr unsigned kEditStyle = kWsBorder | kWsTabStop;
// A sorted list places a line by its text, so its position says nothing about the register row it
// stands for; ClearingDialog keeps the row as item data for that reason.
constexpr unsigned kListStyle = kLbsSort | kLbsNotify | kWsBorder | kWsVScroll;
// For the dialogs with a title bar. ABOUT and ADDCHECK use a plain dialog frame instead, and so
// give no caption in kTemplates.
constexpr unsigned kCaptionedModal = kWsPopup | kWsCaption | kDsModalFrame;

// Ids 1 and 2 are the standard Windows ids of OK and Cancel, in this and the other tables,
// whatever the button's text says.
constexpr ControlTemplate kAbout[] = {
    {ControlKind::Icon, 101, "Penwick", 65, 3, 16, 16, kSsIcon, "Icon"},
    {ControlKind::Static, 112, "Penwick for Windows 3.0", 88, 9, 97, 11, kSsLeft, "Title"},
    {ControlKind::PushButton, 1, "OK", 6, 126, 36, 17, kBsPushButton, "OK"},
};

// Ok is the default button, so Enter presses it. Amount (220 + 43) and Memo (6 + 257) both end at
// 263, which leaves 13 units to the dialog's right edge at 276.
constexpr ControlTemplate kAddCheck[] = {
    {ControlKind::Static, 101, "Enter Check Data", 57, 5, 171, 12, kSsCenter, "Heading"},
    {ControlKind::PushButton, 1, "Ok", 52, 102, 40, 14, kBsDefPushButton | kWsTabStop, "OK"},
    {ControlKind::PushButton, 2, "Cancel", 2, 101, 40, 14, kBsPushButton | kWsTabStop, "Cancel"},
    {ControlKind::Static, 111, "Date", 138, 34, 57, 12, kSsRight, "DateLabel"},
    {ControlKind::Static, 112, "Pay to the order of", 2, 49, 37, 17, kSsLeft, "PayeeLabel"},
    {ControlKind::Static, 113, "$", 213, 55, 8, 13, kSsLeft, "DollarLabel"},
    {ControlKind::Static, 121, "NUM", 2, 15, 18, 15, kSsLeft, "NumberLabel"},
    {ControlKind::Edit, 102, "", 21, 13, 25, 12, kEditStyle, "Number"},
    {ControlKind::Edit, 106, "", 198, 32, 33, 12, kEditStyle, "Date"},
    {ControlKind::Edit, 107, "", 39, 54, 166, 13, kEditStyle, "Payee"},
    {ControlKind::Edit, 110, "", 220, 53, 43, 15, kEditStyle, "Amount"},
    {ControlKind::Edit, 122, "", 6, 76, 257, 15, kEditStyle, "Memo"},
};

// Finished carries the id of OK, and there is no Cancel button. An id counts only within its own
// dialog: 158 is the list here and the DATE label in kDelDeposit.
constexpr ControlTemplate kEditCheck[] = {
    {ControlKind::ListBox, 158, nullptr, 25, 31, 61, 85, kListStyle, "Checks"},
    {ControlKind::Static, 102, "Double click on check Info. to Edit.", 15, 7, 81, 18, kSsCenter,
     "Heading"},
    {ControlKind::PushButton, 1, "Finished", 31, 126, 48, 18, kBsPushButton | kWsTabStop,
     "Finished"},
};

// Laid out much like kEditCheck, but the list's id is 156 and not 158, so code that looks up the
// list by number cannot be shared between the two as it stands.
constexpr ControlTemplate kDelCheck[] = {
    {ControlKind::ListBox, 156, nullptr, 20, 32, 61, 85, kListStyle, "Checks"},
    {ControlKind::Static, 102, "Double click on check Number to DELETE.", 10, 8, 81, 18, kSsCenter,
     "Heading"},
    {ControlKind::PushButton, 1, "Finished", 26, 127, 48, 18, kBsPushButton | kWsTabStop,
     "Finished"},
};

// The two labels head the columns of the list's lines: the list spans 15 to 97, DATE starts at 18
// and AMOUNT ends at 96, both just above the list's top at 36. When the lines are laid out
// otherwise, the labels must move too, here and in kEditDeposit, which repeats these ids and
// positions.
constexpr ControlTemplate kDelDeposit[] = {
    {ControlKind::ListBox, 157, nullptr, 15, 36, 82, 85, kListStyle, "Deposits"},
    {ControlKind::Static, 102, "Double Click deposit info to DELETE", 14, 3, 83, 18, kSsCenter,
     "Heading"},
    {ControlKind::PushButton, 1, "Finished", 31, 127, 48, 18, kBsPushButton | kWsTabStop,
     "Finished"},
    {ControlKind::Static, 158, "DATE", 18, 26, 26, 9, kSsLeft, "DateLabel"},
    {ControlKind::Static, 159, "AMOUNT", 65, 25, 31, 9, kSsLeft, "AmountLabel"},
};

// Delete Deposit's list, to edit a deposit instead.
constexpr ControlTemplate kEditDeposit[] = {
    {ControlKind::ListBox, 157, nullptr, 15, 36, 82, 85, kListStyle},
    {ControlKind::Static, 102, "Double Click deposit info to EDIT", 14, 3, 83, 18, kSsCenter},
    {ControlKind::PushButton, 1, "Finished", 31, 127, 48, 18, kBsPushButton | kWsTabStop},
    {ControlKind::Static, 158, "DATE", 18, 26, 26, 9, kSsLeft},
    {ControlKind::Static, 159, "AMOUNT", 65, 25, 31, 9, kSsLeft},
};

// The list ids must stay equal to kNotClearedListId (151) and kClearedListId (153) in
// ClearingDialog.h, which are not used here. ClearingDialog's WriteBack passes over a list it does
// not find, so a number changed on one side only would leave marks unwritten without a message.
constexpr ControlTemplate kClear[] = {
    {ControlKind::PushButton, 2, "Cancel", 135, 131, 50, 12, kBsPushButton | kWsTabStop, "Cancel"},
    {ControlKind::ListBox, 151, nullptr, 19, 35, 57, 79, kListStyle, "NotCleared"},
    {ControlKind::PushButton, 1, "Finished", 21, 130, 50, 12, kBsPushButton | kWsTabStop,
     "Finished"},
    {ControlKind::ListBox, 153, nullptr, 131, 35, 55, 79, kListStyle, "Cleared"},
    {ControlKind::Static, 156, "Checks that have NOT CLEARED ", 13, 11, 69, 17, kSsCenter,
     "NotClearedLabel"},
    {ControlKind::Static, 157, "Checks that have CLEARED ", 122, 11, 69, 17, kSsCenter,
     "ClearedLabel"},
};

// The labels form a grid: From and To name the rows at 24 and 48, and Month, Day and Year head
// columns whose right edges are 72, 98 and 128, since right-aligned text ends at x plus width.
constexpr ControlTemplate kPrintReport[] = {
    {ControlKind::PushButton, 1, "OK", 4, 73, 39, 15, kBsPushButton | kWsTabStop, "OK"},
    {ControlKind::PushButton, 2, "Cancel", 81, 72, 40, 15, kBsPushButton | kWsTabStop, "Cancel"},
    {ControlKind::Static, 9, "From:", 21, 24, 22, 9, kSsRight, "FromLabel"},
    {ControlKind::Static, 10, "To:", 20, 48, 21, 9, kSsRight, "ToLabel"},
    {ControlKind::Static, 11, "Month", 50, 6, 22, 9, kSsRight, "MonthLabel"},
    {ControlKind::Static, 12, "Day", 77, 6, 21, 9, kSsRight, "DayLabel"},
    {ControlKind::Static, 13, "Year", 107, 6, 21, 9, kSsRight, "YearLabel"},
};

// Without kLbsSort the lines stay in the order they are added. The tab stop lets the keyboard
// reach the list, which Space needs before it can choose a line.
constexpr unsigned kChoiceListStyle =
    kLbsNotify | kLbsSpaceChooses | kWsBorder | kWsVScroll | kWsTabStop;
// A drop-down list takes no typed text, so the answer is one of the entries listed or none.
constexpr unsigned kDropDownStyle = kWsVScroll | kWsTabStop | kCbsDropDownList;

constexpr ControlTemplate kImportReview[] = {
    {ControlKind::Static, kReviewAccountId, "", 6, 4, 368, 10, kSsLeft},
    {ControlKind::Static, kReviewHintId,
     "Space or a double click changes the selected line's action.", 6, 16, 368, 10, kSsLeft},
    {ControlKind::ListBox, kReviewListId, nullptr, 6, 28, 368, 140, kChoiceListStyle},
    {ControlKind::Static, kReviewCountsId, "", 6, 172, 368, 10, kSsLeft},
    {ControlKind::PushButton, 1, "&Import", 262, 188, 52, 14, kBsDefPushButton | kWsTabStop},
    {ControlKind::PushButton, 2, "Cancel", 322, 188, 52, 14, kBsPushButton | kWsTabStop},
};

// OK is the default button, so Enter accepts the account selected in the list. The list (6 + 248)
// and Cancel (202 + 52) share the right edge 254, 6 units inside the dialog's 260.
constexpr ControlTemplate kImportAccount[] = {
    {ControlKind::Static, kAccountPromptId,
     "The file holds more than one account. Which one is this register's?", 6, 4, 248, 10, kSsLeft},
    {ControlKind::ListBox, kAccountListId, nullptr, 6, 18, 248, 70, kChoiceListStyle},
    {ControlKind::PushButton, 1, "OK", 142, 94, 52, 14, kBsDefPushButton | kWsTabStop},
    {ControlKind::PushButton, 2, "Cancel", 202, 94, 52, 14, kBsPushButton | kWsTabStop},
};

// The rows stand 16 units apart, each combo box 2 above its label. A combo box's height of 80
// counts its opened list, so the boxes do not cover one another when closed. The labels share the
// id -1, as no single one can be looked up by it. A further row moves the sample list at 116, the
// buttons at 182 and the dialog's height of 202. The sample list lacks kLbsNotify, so it reports
// no choice.
constexpr ControlTemplate kCsvColumns[] = {
    {ControlKind::Static, kColumnsPromptId,
     "The columns of this file are not known. Which column holds what?", 6, 4, 288, 10, kSsLeft},
    {ControlKind::Static, -1, "Date:", 6, 20, 70, 9, kSsRight},
    {ControlKind::ComboBox, kColumnsDateId, nullptr, 80, 18, 130, 80, kDropDownStyle},
    {ControlKind::Static, -1, "Description:", 6, 36, 70, 9, kSsRight},
    {ControlKind::ComboBox, kColumnsDescriptionId, nullptr, 80, 34, 130, 80, kDropDownStyle},
    {ControlKind::Static, -1, "Amount:", 6, 52, 70, 9, kSsRight},
    {ControlKind::ComboBox, kColumnsAmountId, nullptr, 80, 50, 130, 80, kDropDownStyle},
    {ControlKind::Static, -1, "or Money out:", 6, 68, 70, 9, kSsRight},
    {ControlKind::ComboBox, kColumnsMoneyOutId, nullptr, 80, 66, 130, 80, kDropDownStyle},
    {ControlKind::Static, -1, "and Money in:", 6, 84, 70, 9, kSsRight},
    {ControlKind::ComboBox, kColumnsMoneyInId, nullptr, 80, 82, 130, 80, kDropDownStyle},
    {ControlKind::Static, -1, "Number:", 6, 100, 70, 9, kSsRight},
    {ControlKind::ComboBox, kColumnsNumberId, nullptr, 80, 98, 130, 80, kDropDownStyle},
    {ControlKind::ListBox, kColumnsSampleId, nullptr, 6, 116, 288, 60,
     kWsBorder | kWsVScroll | kWsTabStop},
    {ControlKind::PushButton, 1, "OK", 182, 182, 52, 14, kBsDefPushButton | kWsTabStop},
    {ControlKind::PushButton, 2, "Cancel", 242, 182, 52, 14, kBsPushButton | kWsTabStop},
};

// Cancel is the only button and the default one, so Enter stops the reading as well. It is
// centred: 44 units on either side of its 52 make the dialog's 140.
constexpr ControlTemplate kImportReading[] = {
    {ControlKind::Static, kReadingTextId, "Reading the file...", 6, 8, 128, 10, kSsCenter},
    {ControlKind::PushButton, 2, "Cancel", 44, 24, 52, 14, kBsDefPushButton | kWsTabStop},
};

// Newest first, as listed: not sorted by text.
constexpr ControlTemplate kRestoreBackup[] = {
    {ControlKind::ListBox, 160, nullptr, 6, 6, 188, 90,
     kLbsNotify | kWsBorder | kWsVScroll | kWsTabStop},
    {ControlKind::PushButton, 1, "Restore", 40, 102, 50, 14, kBsDefPushButton | kWsTabStop},
    {ControlKind::PushButton, 2, "Cancel", 110, 102, 50, 14, kBsPushButton | kWsTabStop},
};

// Each entry gives name, style, place and size, caption, font with its size, and the controls.
// Only ADDCHECK names a font. ClearingDialog asks for "clear" while the entry says "CLEAR", so
// finding a template by name has to ignore case. The array's length is deduced: a new dialog needs
// its control table and an entry here, and no count to change.
constexpr std::array kTemplates = {
    DialogTemplate{"ABOUT", kWsPopup | kWsDlgFrame, 10, 35, 267, 151, nullptr, nullptr, 0, kAbout},
    DialogTemplate{"ADDCHECK", kWsPopup | kWsDlgFrame | kWsSysMenu, 10, 42, 276, 125, nullptr,
                   "Helv", 8, kAddCheck},
    DialogTemplate{"EDIT_CHECK", kCaptionedModal, 64, 40, 109, 151, "Penwick", nullptr, 0,
                   kEditCheck},
    DialogTemplate{"DEL_CHECK", kCaptionedModal, 64, 40, 109, 151, "Penwick", nullptr, 0,
                   kDelCheck},
    DialogTemplate{"DEL_DEPOSIT", kCaptionedModal, 64, 40, 109, 151, "Penwick", nullptr, 0,
                   kDelDeposit},
    DialogTemplate{"EDIT_DEPOSIT", kCaptionedModal, 64, 40, 109, 151, "Penwick", nullptr, 0,
                   kEditDeposit},
    DialogTemplate{"CLEAR", kCaptionedModal, 30, 29, 207, 149, "Reconcile", nullptr, 0, kClear},
    DialogTemplate{"PRINTREPORT", kCaptionedModal, 10, 35, 140, 98, "Print Report", nullptr, 0,
                   kPrintReport},
    DialogTemplate{"IMPORTREVIEW", kCaptionedModal, 10, 10, 380, 208, "Import", nullptr, 0,
                   kImportReview},
    DialogTemplate{"IMPORTACCOUNT", kCaptionedModal, 20, 20, 260, 114, "Import", nullptr, 0,
                   kImportAccount},
    DialogTemplate{"IMPORTREADING", kCaptionedModal, 40, 40, 140, 44, "Import", nullptr, 0,
                   kImportReading},
    DialogTemplate{"CSVCOLUMNS", kCaptionedModal, 20, 20, 300, 202, "Import", nullptr, 0,
                   kCsvColumns},
    DialogTemplate{"RESTORE_BACKUP", kCaptionedModal, 20, 30, 200, 122, "Restore Backup", nullptr,
                   0, kRestoreBackup},
};

}  // namespace

// A view, not a copy: it stays valid because kTemplates lives for the whole run. Both are
// constant-initialized, so the templates can be read even while other files' globals are being set
// up.
const std::span<const fw::DialogTemplate> kDialogTemplates = kTemplates;

}  // namespace penwick
