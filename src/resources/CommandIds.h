#pragma once
// The menu's command numbers, named once: the menu resource and the main
// window's command table both use these names, so an item cannot be left
// unconnected by a typo in a number.

namespace penwick::command {

inline constexpr int AddCheck = 201;
inline constexpr int DeleteCheck = 202;
inline constexpr int AddDeposit = 203;
inline constexpr int DeleteDeposit = 204;
inline constexpr int EditCheck = 205;
inline constexpr int Undo = 206;
inline constexpr int Redo = 207;
inline constexpr int Find = 208;
inline constexpr int FindNext = 209;
inline constexpr int EditRow = 210;
inline constexpr int DeleteRow = 211;
inline constexpr int ToggleCleared = 212;
inline constexpr int EditDeposit = 213;
inline constexpr int BalanceChart = 214;
inline constexpr int Reconcile = 250;
inline constexpr int SaveAs = 301;
inline constexpr int Open = 302;
inline constexpr int New = 303;
inline constexpr int Save = 304;
inline constexpr int StartNextRegister = 305;
inline constexpr int Import = 306;
inline constexpr int Export = 307;
inline constexpr int RestoreBackup = 308;
inline constexpr int Quit = 309;
inline constexpr int PrinterSetup = 400;
inline constexpr int PrintReport = 401;
inline constexpr int PrintRegister = 402;
inline constexpr int Help = 666;
inline constexpr int About = 900;

}  // namespace penwick::command
