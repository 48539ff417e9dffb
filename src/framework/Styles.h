#pragma once
// Window, control and message-box style bits in the classic desktop's values,
// so that templates and callers can be written as the original resources were.

namespace fw {

// Window styles.
inline constexpr unsigned kWsPopup = 0x80000000u;
inline constexpr unsigned kWsChild = 0x40000000u;
inline constexpr unsigned kWsVisible = 0x10000000u;
inline constexpr unsigned kWsCaption = 0x00C00000u;  // title bar (includes a thin border)
inline constexpr unsigned kWsBorder = 0x00800000u;
inline constexpr unsigned kWsDlgFrame = 0x00400000u;
inline constexpr unsigned kWsVScroll = 0x00200000u;
inline constexpr unsigned kWsSysMenu = 0x00080000u;
inline constexpr unsigned kWsGroup = 0x00020000u;
inline constexpr unsigned kWsTabStop = 0x00010000u;
inline constexpr unsigned kWsMinimizeBox = 0x00020000u;  // on top-level windows only
inline constexpr unsigned kWsMaximizeBox = 0x00010000u;  // on top-level windows only

// Dialog styles.
inline constexpr unsigned kDsModalFrame = 0x80u;

// Static text and icon styles: one of these kinds, in the bits of SsKindMask.
inline constexpr unsigned kSsLeft = 0x0u;
inline constexpr unsigned kSsCenter = 0x1u;
inline constexpr unsigned kSsRight = 0x2u;
inline constexpr unsigned kSsIcon = 0x3u;
inline constexpr unsigned kSsKindMask = 0x3u;

// List box styles.
inline constexpr unsigned kLbsNotify = 0x1u;
inline constexpr unsigned kLbsSort = 0x2u;
// With LbsNotify: Space, a double click or a screen reader's action choose
// the selected line; Enter is left to the dialog's default button.
inline constexpr unsigned kLbsSpaceChooses = 0x4u;

// Combo box styles.
inline constexpr unsigned kCbsDropDownList = 0x3u;
inline constexpr unsigned kCbsAutoHScroll = 0x40u;
inline constexpr unsigned kCbsSort = 0x100u;

// Button styles: one of these kinds, in the bits of BsKindMask.
inline constexpr unsigned kBsPushButton = 0x0u;
inline constexpr unsigned kBsDefPushButton = 0x1u;
inline constexpr unsigned kBsKindMask = 0xFu;

// Message box flags, one set of buttons (in the bits of MbButtonsMask) and
// one icon or none (in those of MbIconMask), and the answers.
inline constexpr unsigned kMbOk = 0x0u;
inline constexpr unsigned kMbYesNoCancel = 0x3u;
inline constexpr unsigned kMbYesNo = 0x4u;
inline constexpr unsigned kMbButtonsMask = 0xFu;
inline constexpr unsigned kMbIconQuestion = 0x20u;
inline constexpr unsigned kMbIconExclamation = 0x30u;
inline constexpr unsigned kMbIconInformation = 0x40u;
inline constexpr unsigned kMbIconMask = 0xF0u;
// The second button is the default one (No of Yes and No), not the first.
inline constexpr unsigned kMbDefButton2 = 0x100u;

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// Notification codes a parent receives from its child controls.
inline constexpr int kBnClicked = 0;
inline constexpr int kLbnSelChange = 1;
inline constexpr int kLbnDblClk = 2;
inline constexpr int kCbnSelChange = 1;
inline constexpr int kSbNotify = 0;  // the scroll bar notifies after each scroll action

}  // namespace fw
