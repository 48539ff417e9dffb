#pragma once
// The menu's command numbers, named once: the menu resource and the main
// window's command table both use these names, so an item cannot be left
// unconnected by a typo in a number.

namespace penwick::command {

inline constexpr int kAddCheck = 201;
inline constexpr int kDeleteCheck = 202;
inline constexpr int kAddDeposit = 203;
inline constexpr int kDeleteDeposit = 204;
inline constexpr int kEditCheck = 205;
inline constexpr int kUndo = 206;
inline constexpr int kRedo = 207;
inline constexpr int kFind = 208;
inline constexpr int kFindNext = 209;
inline constexpr int kEditRow = 210;
inline constexpr int kDeleteRow = 211;
inline constexpr int kToggleCleared = 212;
inline constexpr int kEditDeposit = 213;
inline constexpr int kBalanceChart = 214;
inline constexpr int kReconcile = 250;
inline constexpr int kSaveAs = 301;
inline constexpr int kOpen = 302;
inline constexpr int kNew = 303;
inline constexpr int kSave = 304;
inline constexpr int kStartNextRegister = 305;
inline constexpr int kImport = 306;
inline constexpr int kExport = 307;
inline constexpr int kRestoreBackup = 308;
inline constexpr int kQuit = 309;
inline constexpr int kPrinterSetup = 400;
inline constexpr int kPrintReport = 401;
inline constexpr int kPrintRegister = 402;
inline constexpr int kHelp = 666;
inline constexpr int kAbout = 900;

}  // namespace penwick::command
