#pragma once
// Window, control and message-box style bits in the classic desktop's values,
// so that templates and callers can be written as the original resources were.

namespace fw {

// Window styles.
inline constexpr unsigned WsPopup = 0x80000000u;
inline constexpr unsigned WsChild = 0x40000000u;
inline constexpr unsigned WsVisible = 0x10000000u;
inline constexpr unsigned WsCaption = 0x00C00000u;  // title bar (includes a thin border)
inline constexpr unsigned WsBorder = 0x00800000u;
inline constexpr unsigned WsDlgFrame = 0x00400000u;
inline constexpr unsigned WsVScroll = 0x00200000u;
inline constexpr unsigned WsSysMenu = 0x00080000u;
inline constexpr unsigned WsGroup = 0x00020000u;
inline constexpr unsigned WsTabStop = 0x00010000u;
inline constexpr unsigned WsMinimizeBox = 0x00020000u;  // on top-level windows only
inline constexpr unsigned WsMaximizeBox = 0x00010000u;  // on top-level windows only

// Dialog styles.
inline constexpr unsigned DsModalFrame = 0x80u;

// Static text and icon styles: one of these kinds, in the bits of SsKindMask.
inline constexpr unsigned SsLeft = 0x0u;
inline constexpr unsigned SsCenter = 0x1u;
inline constexpr unsigned SsRight = 0x2u;
inline constexpr unsigned SsIcon = 0x3u;
inline constexpr unsigned SsKindMask = 0x3u;

// List box styles.
inline constexpr unsigned LbsNotify = 0x1u;
inline constexpr unsigned LbsSort = 0x2u;
// With LbsNotify: Space, a double click or a screen reader's action choose
// the selected line; Enter is left to the dialog's default button.
inline constexpr unsigned LbsSpaceChooses = 0x4u;

// Combo box styles.
inline constexpr unsigned CbsDropDownList = 0x3u;
inline constexpr unsigned CbsAutoHScroll = 0x40u;
inline constexpr unsigned CbsSort = 0x100u;

// Button styles: one of these kinds, in the bits of BsKindMask.
inline constexpr unsigned BsPushButton = 0x0u;
inline constexpr unsigned BsDefPushButton = 0x1u;
inline constexpr unsigned BsKindMask = 0xFu;

// Message box flags, one set of buttons (in the bits of MbButtonsMask) and
// one icon or none (in those of MbIconMask), and the answers.
inline constexpr unsigned MbOk = 0x0u;
inline constexpr unsigned MbYesNoCancel = 0x3u;
inline constexpr unsigned MbYesNo = 0x4u;
inline constexpr unsigned MbButtonsMask = 0xFu;
inline constexpr unsigned MbIconQuestion = 0x20u;
inline constexpr unsigned MbIconExclamation = 0x30u;
inline constexpr unsigned MbIconInformation = 0x40u;
inline constexpr unsigned MbIconMask = 0xF0u;
// The second button is the default one (No of Yes and No), not the first.
inline constexpr unsigned MbDefButton2 = 0x100u;

inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;

// Notification codes a parent receives from its child controls.
inline constexpr int BnClicked = 0;
inline constexpr int LbnSelChange = 1;
inline constexpr int LbnDblClk = 2;
inline constexpr int CbnSelChange = 1;
inline constexpr int SbNotify = 0;  // the scroll bar notifies after each scroll action

}  // namespace fw
