// The dialog templates, positions and sizes in dialog units.
#include <array>

#include "MenuResource.h"
#include "framework/Styles.h"

namespace penwick {
namespace {

using fw::ControlKind;
using fw::ControlTemplate;
using fw::DialogTemplate;
using namespace fw;  // the style bits

constexpr unsigned kEditStyle = WsBorder | WsTabStop;
constexpr unsigned kListStyle = LbsSort | LbsNotify | WsBorder | WsVScroll;
constexpr unsigned kCaptionedModal = WsPopup | WsCaption | DsModalFrame;

constexpr ControlTemplate kAbout[] = {
    {ControlKind::Icon, 101, "Penwick", 65, 3, 16, 16, SsIcon},
    {ControlKind::Static, 112, "Penwick for Windows 3.0", 88, 9, 97, 11, SsLeft},
    {ControlKind::PushButton, 1, "OK", 6, 126, 36, 17, BsPushButton},
};

constexpr ControlTemplate kAddCheck[] = {
    {ControlKind::Static, 101, "Enter Check Data", 57, 5, 171, 12, SsCenter},
    {ControlKind::PushButton, 1, "Ok", 52, 102, 40, 14, BsDefPushButton | WsTabStop},
    {ControlKind::PushButton, 2, "Cancel", 2, 101, 40, 14, BsPushButton | WsTabStop},
    {ControlKind::Static, 111, "Date", 138, 34, 57, 12, SsRight},
    {ControlKind::Static, 112, "Pay to the order of", 2, 49, 37, 17, SsLeft},
    {ControlKind::Static, 113, "$", 213, 55, 8, 13, SsLeft},
    {ControlKind::Static, 121, "NUM", 2, 15, 18, 15, SsLeft},
    {ControlKind::Edit, 102, "", 21, 13, 25, 12, kEditStyle},
    {ControlKind::Edit, 106, "", 198, 32, 33, 12, kEditStyle},
    {ControlKind::Edit, 107, "", 39, 54, 166, 13, kEditStyle},
    {ControlKind::Edit, 110, "", 220, 53, 43, 15, kEditStyle},
    {ControlKind::Edit, 122, "", 6, 76, 257, 15, kEditStyle},
};

constexpr ControlTemplate kEditCheck[] = {
    {ControlKind::ListBox, 158, nullptr, 25, 31, 61, 85, kListStyle},
    {ControlKind::Static, 102, "Double click on check Info. to Edit.", 15, 7, 81, 18, SsCenter},
    {ControlKind::PushButton, 1, "Finished", 31, 126, 48, 18, BsPushButton | WsTabStop},
};

constexpr ControlTemplate kDelCheck[] = {
    {ControlKind::ListBox, 156, nullptr, 20, 32, 61, 85, kListStyle},
    {ControlKind::Static, 102, "Double click on check Number to DELETE.", 10, 8, 81, 18, SsCenter},
    {ControlKind::PushButton, 1, "Finished", 26, 127, 48, 18, BsPushButton | WsTabStop},
};

constexpr ControlTemplate kDelDeposit[] = {
    {ControlKind::ListBox, 157, nullptr, 15, 36, 82, 85, kListStyle},
    {ControlKind::Static, 102, "Double Click deposit info to DELETE", 14, 3, 83, 18, SsCenter},
    {ControlKind::PushButton, 1, "Finished", 31, 127, 48, 18, BsPushButton | WsTabStop},
    {ControlKind::Static, 158, "DATE", 18, 26, 26, 9, SsLeft},
    {ControlKind::Static, 159, "AMOUNT", 65, 25, 31, 9, SsLeft},
};

constexpr ControlTemplate kClear[] = {
    {ControlKind::PushButton, 2, "Cancel", 135, 131, 50, 12, BsPushButton | WsTabStop},
    {ControlKind::ListBox, 151, nullptr, 19, 35, 57, 79, kListStyle},
    {ControlKind::PushButton, 1, "Finished", 21, 130, 50, 12, BsPushButton | WsTabStop},
    {ControlKind::ListBox, 153, nullptr, 131, 35, 55, 79, kListStyle},
    {ControlKind::Static, 156, "Checks that have NOT CLEARED ", 13, 11, 69, 17, SsCenter},
    {ControlKind::Static, 157, "Checks that have CLEARED ", 122, 11, 69, 17, SsCenter},
};

constexpr ControlTemplate kPrintReport[] = {
    {ControlKind::PushButton, 1, "OK", 4, 73, 39, 15, BsPushButton | WsTabStop},
    {ControlKind::PushButton, 2, "Cancel", 81, 72, 40, 15, BsPushButton | WsTabStop},
    {ControlKind::Static, 9, "From:", 21, 24, 22, 9, SsRight},
    {ControlKind::Static, 10, "To:", 20, 48, 21, 9, SsRight},
    {ControlKind::Static, 11, "Month", 50, 6, 22, 9, SsRight},
    {ControlKind::Static, 12, "Day", 77, 6, 21, 9, SsRight},
    {ControlKind::Static, 13, "Year", 107, 6, 21, 9, SsRight},
};

// Newest first, as listed: not sorted by text.
constexpr ControlTemplate kRestoreBackup[] = {
    {ControlKind::ListBox, 160, nullptr, 6, 6, 188, 90,
     LbsNotify | WsBorder | WsVScroll | WsTabStop},
    {ControlKind::PushButton, 1, "Restore", 40, 102, 50, 14, BsDefPushButton | WsTabStop},
    {ControlKind::PushButton, 2, "Cancel", 110, 102, 50, 14, BsPushButton | WsTabStop},
};

constexpr std::array kTemplates = {
    DialogTemplate{"ABOUT", WsPopup | WsDlgFrame, 10, 35, 267, 151, nullptr, nullptr, 0, kAbout},
    DialogTemplate{"ADDCHECK", WsPopup | WsDlgFrame | WsSysMenu, 10, 42, 276, 125, nullptr, "Helv",
                   8, kAddCheck},
    DialogTemplate{"EDIT_CHECK", kCaptionedModal, 64, 40, 109, 151, "Penwick", nullptr, 0,
                   kEditCheck},
    DialogTemplate{"DEL_CHECK", kCaptionedModal, 64, 40, 109, 151, "Penwick", nullptr, 0,
                   kDelCheck},
    DialogTemplate{"DEL_DEPOSIT", kCaptionedModal, 64, 40, 109, 151, "Penwick", nullptr, 0,
                   kDelDeposit},
    DialogTemplate{"CLEAR", kCaptionedModal, 30, 29, 207, 149, "Reconcile", nullptr, 0, kClear},
    DialogTemplate{"PRINTREPORT", kCaptionedModal, 10, 35, 140, 98, "Print Report", nullptr, 0,
                   kPrintReport},
    DialogTemplate{"RESTORE_BACKUP", kCaptionedModal, 20, 30, 200, 122, "Restore Backup", nullptr,
                   0, kRestoreBackup},
};

}  // namespace

const std::span<const fw::DialogTemplate> kDialogTemplates = kTemplates;

}  // namespace penwick
