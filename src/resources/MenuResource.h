#pragma once
// The resource tables defined beside this header, for InstallResources.

#include <span>

#include "framework/Resources.h"

namespace penwick {

extern const fw::MenuResource kMainMenuResource;
extern const std::span<const fw::DialogTemplate> kDialogTemplates;
extern const fw::IconResource kPenwickIconResource;

}  // namespace penwick
