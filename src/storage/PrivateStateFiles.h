#pragma once
// The small files Penwick keeps for the user beside the register files:
// what a CSV header's columns are (in the config folder) and which bank ids
// an import took into each register (in the state folder, beside the
// backups). Folders are made 0700, files 0600, never through a symbolic
// link; a file is replaced whole (written aside, then renamed).

#include <string>
#include <string_view>

#include "core/Result.h"

namespace penwick {

// $XDG_CONFIG_HOME/penwick when that is an absolute path, else
// $HOME/.config/penwick. Empty when neither can be found.
[[nodiscard]] std::string ConfigFolder();

// The whole file at `path` (at most 4 MiB); empty when there is none.
[[nodiscard]] Result<std::string> ReadPrivateFile(const std::string& path);

// Makes the folder of `path` (0700) and replaces the file with `text` (0600).
[[nodiscard]] Result<> WritePrivateFile(const std::string& path, std::string_view text);

}  // namespace penwick
