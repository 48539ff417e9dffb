#pragma once
// The program's resources as data: menu 399, the dialog templates and the
// icon "PENWICK". InstallResources hands them to the framework once.

namespace penwick {

inline constexpr int kMainMenu = 399;
inline constexpr const char* kIconName = "PENWICK";

void InstallResources();

}  // namespace penwick
